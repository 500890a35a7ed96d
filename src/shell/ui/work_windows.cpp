#include "shell/ui/work_windows.h"

#include "accounts/ui/account_windows.h"
#include "delivery/ui/delivery_windows.h"
#include "deposit/ui/deposit_window.h"
#include "finance/ui/finance_windows.h"
#include "fumigation/ui/fumigation_windows.h"
#include "masters/ui/master_windows.h"
#include "reports/ui/goods_report_windows.h"
#include "shell/ui/about_window.h"
#include "shell/ui/backup_window.h"
#include "shell/ui/setup_window.h"
#include "stockreports/ui/stock_report_windows.h"

namespace zovrek {

void addWorkWindows(Windows& windows)
{
    windows.add<SetupWindow>("frmSetup");
    windows.add<BackupWindow>("frmBR");
    windows.add<AboutWindow>("frmAbout");

    addStockReportWindows(windows);
    addMasterWindows(windows);
    addFinanceWindows(windows);
    addDeliveryWindows(windows);
    addDepositWindows(windows);
    addAccountWindows(windows);
    addGoodsReportWindows(windows);
    addFumigationWindows(windows);
}

} // namespace zovrek
