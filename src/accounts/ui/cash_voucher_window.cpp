#include "accounts/ui/cash_voucher_window.h"

#include "db/lookups.h"
#include "forms/pictures.h"
#include "printing/ui/report_viewer.h"

namespace zovrek {

CashVoucherWindow::CashVoucherWindow(UiContext& context, const VoucherWindowKind& kind)
    : VoucherWindow(context, kind)
{
    cmdNew->setIcon(glyph(Glyph::New));
    cmdNew->setToolTip("Add new Item");
    cmdNew->setFixedWidth(24);
    setBold(txtCheque);
    CboDRCR->FillList({{1, sideText(*lineSide_)}});
    CboDRCR->chooseIndex(0);
    cboBank->require(selectBankOrCash);

    arrange({{"Date", DTPicker2},
             {sideText(*lineSide_).toUpper(), CboDRCR},
             {"", cmdNew},
             {"Ledger A/c Head", cboItemCode},
             {lineSide_ == Side::Debit ? "Debit" : "Credit", TxtCredit},
             {"Insert", cmdInsert}},
            {{kind.accountLabel, withTotals(cboBank)},
             {"Party Name :", row({grow(txtParty), "Cheque No :", sized(txtCheque, 18)})}},
            kind.printsSlip ? std::vector<Piece>{makePrintButton()} : std::vector<Piece>{});
    setTabOrder({cmdadd, cmdedit, cmddelete, cmdclose, cboVoucherNos, DTPicker2, CboDRCR, cboItemCode,
                 lstLedger, TxtCredit, cmdInsert, cmdNew, vsFlexDetails, cboBank, txtParty, txtCheque,
                 txtNarration});
}

Button* CashVoucherWindow::makePrintButton()
{
    Button* cmdPrint = makeAction("cmdPrint", "&Print", [this] {
        if (check(shown().has_value(), {"Please Select Voucher"}))
            GetReport(*shown());
    });
    cmdPrint->causesValidation = true;
    return cmdPrint;
}

void CashVoucherWindow::Form_Load()
{
    VoucherWindow::Form_Load();
    attempt([this] { cboBank->FillList(store_.cashAndBankAccounts()); });
}

void CashVoucherWindow::insertLine()
{
    const Decimal amount = journalAmount(TxtCredit->number());
    if (!cboItemCode->chosen() || amount <= 0)
        return askWhereNext("Invalid Entry. Do you want to Correct !!!");
    const Insert outcome = addLine(amount, *lineSide_);
    if (outcome == Insert::Declined)
        return;
    TxtCredit->clear();
    cboItemCode->chooseIndex(-1);
    if (outcome == Insert::LedgerMasterOpened)
        context.windows.open(objectName());
    askWhereNext(kind_.anyMoreQuestion);
}

void CashVoucherWindow::askWhereNext(const QString& question)
{
    if (ask({question}))
        focus(cboItemCode);
    else
        focus(cboBank);
}

Voucher CashVoucherWindow::entered() const
{
    Voucher voucher = VoucherWindow::entered();
    // A saved voucher shows its old cash or bank row among the lines, on the other side.
    std::erase_if(voucher.lines, [this](const PostingLine& line) { return line.side != lineSide_; });
    voucher.account = cboBank->chosenId().value_or(0);
    voucher.chequeNo = txtCheque->text();
    return voucher;
}

void CashVoucherWindow::showHeader(const Voucher& voucher)
{
    VoucherWindow::showHeader(voucher);
    cboBank->chooseEntry(lookups::ledgers.entry(db, voucher.account));
    txtCheque->setText(voucher.chequeNo);
}

void CashVoucherWindow::afterSave(Id key)
{
    if (kind_.printsSlip)
        GetReport(key);
}

void CashVoucherWindow::GetReport(Id key)
{
    showReportFile(context, voucherSlipLayout, store_.slipRows(key));
}

} // namespace zovrek
