#include "finance/ui/finance_windows.h"

#include "finance/finance_reports.h"
#include "finance/ui/lien_window.h"
#include "finance/ui/loan_window.h"
#include "finance/ui/recovery_window.h"
#include "printing/ui/report_window.h"

namespace zovrek {

void addFinanceWindows(Windows& windows)
{
    windows.add<LienWindow>("frmUpdate");
    windows.add<LoanWindow>("frmLoanDetail");
    windows.add<RecoveryWindow>("frmRecovery");
    addReportWindows(windows, financeReports());
}

} // namespace zovrek
