#include "stockreports/ui/stock_report_windows.h"

#include "printing/ui/report_window.h"
#include "stockreports/stock_viewers.h"
#include "stockreports/ui/criteria_window.h"

namespace zovrek {

void addStockReportWindows(Windows& windows)
{
    using enum StockBuild;
    const QString ledgerCaption = "Depositor Ledger Generation...";
    const std::vector<CriteriaKind> kinds{
        {"frmStockRegister", "Stock Register Generation...", Register, "rptStockRegister"},
        {"frmGodownSummary", "Godown Summary Generation...", Summary, "rptGodownwise"},
        {"frmStackSummary", "Stack Summary Generation...", Summary, "rptStackwise"},
        {"frmGroupLedger", "Groupwise Ledger Generation...", Groupwise, "rptGroupWise"},
        {"frmPhysicalStorage", "Physical Attestation of Storage...", Attestation, "rptPhysicalAttestation"},
        {"frmLossGain", "Loss Gain Statement...", Register, "rptLossGain"},
        {"frmOpeningTransfer", "Opening Balance Transfer...", OpeningTransfer},
        {"frmDepositorLedger", ledgerCaption, LongLedger, "rptDepositorLedger", "rptDepositorLedger2", true},
        {"frmDepositorLedgerShort", ledgerCaption, ShortLedger, "rptDepositorLedgerShort"},
        {"frmPartyStatement", ledgerCaption, PartyStatement, "rptPartyStatement"},
        {"frmMonthlyStatement", "Monthly Statement Generation...", Monthly, "rptMonthlyStatement"},
    };
    for (const CriteriaKind& kind : kinds)
        windows.add<CriteriaWindow>(kind.window, kind);
    addReportWindows(windows, stockViewers());
}

} // namespace zovrek
