#include "accounts/ui/account_windows.h"

#include "accounts/books.h"
#include "accounts/ui/cash_voucher_window.h"
#include "accounts/ui/party_charges_window.h"
#include "accounts/ui/tallied_voucher_window.h"
#include "printing/ui/report_window.h"

namespace zovrek {

namespace {

const VoucherWindowKind payment{
    .kind = VoucherKind::Payment,
    .window = "frmVoucherPayment",
    .deleteQuestion = "Are you sure to Delete this Voucher",
    .newLedgerQuestion = {"Do you want to add new ledger..."},
    .accountLabel = "Payable At :",
    .anyMoreQuestion = "Any more Payments!!!",
    .printsSlip = true,
};

const VoucherWindowKind receipt{
    .kind = VoucherKind::Receipt,
    .window = "frmVoucherReceipt",
    .deleteQuestion = payment.deleteQuestion,
    .newLedgerQuestion = payment.newLedgerQuestion,
    .accountLabel = "Receive At :",
    .anyMoreQuestion = "Any more Receipts!!!",
};

const VoucherWindowKind journal{
    .kind = VoucherKind::Journal,
    .window = "frmVoucherJournal",
    .deleteQuestion = "Are you sure to Delete this Journal Voucher",
    .newLedgerQuestion = {"Do you want to Add new Ledger...", "Confermation"},
};

const VoucherWindowKind contra{
    .kind = VoucherKind::Contra,
    .window = "frmVoucherContra",
    .deleteQuestion = "Are you sure to Delete this Contra Voucher",
    .newLedgerQuestion = journal.newLedgerQuestion,
    .hasParty = false,
};

class LedgerWindow : public ReportWindow {
public:
    explicit LedgerWindow(UiContext& context) : ReportWindow(context, ledgerReport()) {}

private:
    void resizeEvent(QResizeEvent*) override { resetZoom(); }
};

} // namespace

void addAccountWindows(Windows& windows)
{
    for (const VoucherWindowKind& kind : {payment, receipt})
        windows.add<CashVoucherWindow>(kind.window, kind);
    for (const VoucherWindowKind& kind : {journal, contra})
        windows.add<TalliedVoucherWindow>(kind.window, kind);
    windows.add<PartyChargesWindow>("frmPartyCharges");
    windows.add<LedgerWindow>("rptLedger");
    addReportWindows(windows, {trialBalanceReport()});
}

} // namespace zovrek
