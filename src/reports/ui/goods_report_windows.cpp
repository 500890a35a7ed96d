#include "reports/ui/goods_report_windows.h"

#include "printing/ui/report_window.h"
#include "reports/goods_reports.h"

namespace zovrek {

void addGoodsReportWindows(Windows& windows)
{
    addReportWindows(windows, partyLedgerReports());
    addReportWindows(windows, receiptDocuments());
    addReportWindows(windows, partyDetailReports());
    addReportWindows(windows, {shiftingReport()});
}

} // namespace zovrek
