#include "fumigation/ui/fumigation_windows.h"

#include "fumigation/fumigation_reports.h"
#include "fumigation/ui/general_fumigation_window.h"
#include "fumigation/ui/party_fumigation_window.h"
#include "fumigation/ui/purchase_window.h"
#include "printing/ui/report_window.h"

namespace zovrek {

void addFumigationWindows(Windows& windows)
{
    windows.add<PurchaseWindow>("frmStockPurchase");
    windows.add<GeneralFumigationWindow>("frmGeneralFumigation");
    windows.add<PartyFumigationWindow>("frmGatePass");
    addReportWindows(windows, fumigationReports());
}

} // namespace zovrek
