#include "finance/ui/loan_window.h"

#include "db/party_details.h"

namespace zovrek {

LoanWindow::LoanWindow(UiContext& context)
    : LendingWindow(context, "frmLoanDetail", "Loan Payment to Warehouse Parties...", lookups::parties)
{
    Button* cmdPrint =
        makeAction("cmdPrint", "&Print", [this] { this->context.windows.open("rptLoanDetail"); });
    setTabOrder({cmdadd, cmdedit, cmddelete, cmdclose, cmdPrint});
    setBold(lstWHR);
    shade(txtWHRValue, {224, 224, 224});
    shade(txtLoanNo, {192, 192, 192});
    arrange({{required("Loan Against WHR :"), narrow(cboWHR)},
             {"WHR Value :", narrow(txtWHRValue)},
             {"Disburse Amt :", row({narrow(txtBalancePercent), "%", txtLoanAmt})},
             {"Processing Fee :", narrow(txtProcessingFee)},
             {"Bank Tax :", narrow(txtBankTax)},
             {"Loan Paid by Bank :", narrow(txtPaidByBank)},
             {"Amt Paid to Party :", narrow(txtPaidToParty)},
             {"Loan Date :", narrow(dtpLoanDate)},
             {"Repayment Date :", row({narrow(dtpDueDate), chkDueDate, stretch()})},
             {"Days :", narrow(txtDays)},
             {"Repayment Amount :", narrow(txtRepayment)},
             {"Loan No. :", txtLoanNo}},
            {cmdPrint});
    connectReceipt();
    connectTerms();
}

void LoanWindow::connectReceipt()
{
    cboWHR->onEnter = [this] { listReceipts(); };
    cboWHR->onType = [this] { followTypedReceipt(); };
    cboWHR->onChoose = [this] { txtWHRValue->setNumber(loans_.valueOf(*cboWHR->chosenId())); };
}

void LoanWindow::connectTerms()
{
    const Control::Action calculate = [this] { CalculateLoanFigures(); };
    txtBalancePercent->onType = txtBalancePercent->onLeave = calculate;
    dtpLoanDate->onChange = dtpLoanDate->normalise = dtpDueDate->normalise = calculate;

    dtpDueDate->mayBeEmpty = true;
    dtpDueDate->onChange = [this] {
        chkDueDate->setChecked(dtpDueDate->date().isValid());
        CalculateLoanFigures();
    };
    chkDueDate->tabStop = false;
    connect(chkDueDate, &QCheckBox::clicked, this, [this](bool ticked) {
        setDueDate(ticked ? std::max(context.today(), dtpLoanDate->date()) : QDate{});
        CalculateLoanFigures();
        focus(dtpDueDate);
    });
}

void LoanWindow::listReceipts()
{
    if (!check(cboParty->chosen().has_value(), messages::pleaseSelectAParty))
        return focus(cboParty);
    cboWHR->FillList(loans_.receiptsOf(*cboParty->chosenId()));
}

// The list runs downwards, and the lowest number that begins so is meant: 24 rather than 245.
void LoanWindow::followTypedReceipt()
{
    for (int index = lstWHR->entryCount() - 1; index >= 0; --index)
        if (lstWHR->entries()[index].text.startsWith(cboWHR->trimmed()))
            return lstWHR->chooseIndex(index);
}

void LoanWindow::partyChanged()
{
    cboWHR->FillList({});
    txtWHRValue->clear();
}

LoanTerms LoanWindow::terms() const
{
    return {txtBalancePercent->number(), dtpLoanDate->date(), dtpDueDate->date()};
}

void LoanWindow::setDueDate(QDate date)
{
    dtpDueDate->setDate(date);
    chkDueDate->setChecked(date.isValid());
}

void LoanWindow::CalculateLoanFigures()
{
    try {
        showFigures(loanFigures(txtWHRValue->number(), terms(), borrower() ? borrower()->LoanRate : 0));
    } catch (const Error&) {
        // Too large to work out. No message interrupts the typing; Save will refuse it.
    }
}

void LoanWindow::showFigures(const LoanFigures& figures)
{
    txtLoanAmt->setNumber(figures.amount);
    txtProcessingFee->setNumber(figures.processingFee);
    txtBankTax->setNumber(figures.bankTax);
    txtPaidByBank->setNumber(figures.paidByBank);
    txtPaidToParty->setNumber(figures.paidToParty);
    txtDays->setNumber(figures.days);
    txtRepayment->setNumber(figures.repayment);
}

void LoanWindow::showSaved(Id key)
{
    const Loan loan = loans_.load(key);
    showParty(loan.party);
    // Only the text: an edit has to choose its receipt again.
    cboWHR->FillList({});
    cboWHR->setText(loan.receiptNo.text());
    txtWHRValue->setNumber(loan.whrValue);
    txtBalancePercent->setNumber(loan.terms.percent);
    dtpLoanDate->setDate(loan.terms.loanDate);
    setDueDate(loan.terms.repaymentDate);
    showFigures(loan.figures);
    txtLoanNo->setText(loan.number);
}

void LoanWindow::clearEntry()
{
    LendingWindow::clearEntry();
    cboWHR->FillList({});
}

void LoanWindow::modeChanged()
{
    if (mode() != Mode::Browse)
        return;
    dtpLoanDate->setDate(context.today());
    setDueDate(context.today());
}

void LoanWindow::startAdd()
{
    setDueDate({});
    focus(cboParty);
}

bool LoanWindow::validateEntry()
{
    if (!check(cboWHR->chosen().has_value(), messages::whrSelectionNeeded))
        return false;
    check(cboParty->chosen().has_value(), messages::pleaseSelectAParty);
    return ValidateForm();
}

Id LoanWindow::save()
{
    return loans_.save(shown(), {cboParty->requireChoice().id, cboWHR->chosenId().value_or(0), terms()});
}

void LoanWindow::afterSave(Id key)
{
    if (AddMode())
        tell({"Loan Number\n" + loans_.load(key).number});
}

} // namespace zovrek
