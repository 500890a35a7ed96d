#include "finance/ui/recovery_window.h"

namespace zovrek {

RecoveryWindow::RecoveryWindow(UiContext& context)
    : LendingWindow(context, "frmRecovery", "Loan Recovery...", lookups::partiesWithLoans)
{
    setBold(addSideList(cboLoan, "lstLoan"));
    for (TextBox* box : loanBoxes_) {
        shade(box, {224, 224, 224});
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    shade(txtRecoveryNo, {192, 192, 192});
    arrange({{required("Loan No. :"), cboLoan},
             {"WHR No. :", narrow(txtWHRNo)},
             {"WHR Value :", narrow(txtWHRValue)},
             {"Loan Date :", narrow(txtLoanDate)},
             {"Loan Amount :", narrow(txtLoanAmt)},
             {"Repayment Date :", narrow(txtDueDate)},
             {"Repayment Amount :", narrow(txtRepayment)},
             {"Recovery Date :", narrow(dtpRecoveryDate)},
             {"Installment :", narrow(txtInstallment)},
             {"Interest :", narrow(txtInterest)},
             {"Penalty :", narrow(txtPenalty)},
             {"Recovery No. :", txtRecoveryNo}});

    cboLoan->require();
    cboLoan->onEnter = [this] { listLoans(); };
    cboLoan->onChoose = [this] { takeLoan(); };
    dtpRecoveryDate->onChange = txtInstallment->onType = [this] { proposeInterest(); };
}

// The party and the loan stay: an edit could not choose them again. The loan may have been changed meanwhile.
void RecoveryWindow::Form_Activate()
{
    LendingWindow::Form_Activate();
    if (loan_ && !loans_.stillExists(*loan_))
        partyChanged();
    if (loan_)
        showLoan(loan_->key);
    else if (borrower())
        showParty(borrower()->party.id);
}

void RecoveryWindow::listLoans()
{
    if (!check(cboParty->chosen().has_value(), messages::choiceIsMust))
        return focus(cboParty);
    cboLoan->FillList(loans_.loansOf(*cboParty->chosenId()));
    if (loan_)
        cboLoan->SelectByItemData(loan_->key);
}

void RecoveryWindow::takeLoan()
{
    if (loan_ && loan_->key == cboLoan->chosenId())
        return;
    showLoan(*cboLoan->chosenId());
    proposeInterest();
}

void RecoveryWindow::showLoan(Id key)
{
    loan_ = loans_.load(key);
    showParty(loan_->party);
    cboLoan->chooseEntry({key, loan_->number});
    txtWHRNo->setNumber(loan_->receiptNo);
    txtWHRValue->setNumber(loan_->whrValue);
    txtLoanDate->setText(dateText(loan_->terms.loanDate));
    txtLoanAmt->setNumber(loan_->figures.amount);
    txtDueDate->setText(dateText(loan_->terms.repaymentDate));
    txtRepayment->setNumber(loan_->figures.repayment);
}

void RecoveryWindow::partyChanged()
{
    loan_.reset();
    cboLoan->FillList({});
    for (TextBox* box : loanBoxes_)
        box->clear();
}

void RecoveryWindow::proposeInterest()
{
    if (loan_)
        txtInterest->setNumber(instalmentInterest(txtInstallment->number(), borrower()->LoanRate,
                                                  {loan_->terms.loanDate, dtpRecoveryDate->date()}));
}

void RecoveryWindow::showSaved(Id key)
{
    const Recovery recovery = recoveries_.load(key);
    showLoan(recovery.loan);
    dtpRecoveryDate->setDate(recovery.date);
    txtInstallment->setNumber(recovery.instalment);
    txtInterest->setNumber(recovery.interest);
    txtPenalty->setNumber(recovery.penalty);
    txtRecoveryNo->setText(recovery.number);
}

void RecoveryWindow::clearEntry()
{
    LendingWindow::clearEntry();
    partyChanged();
    dtpRecoveryDate->setDate(context.today());
}

void RecoveryWindow::modeChanged()
{
    cboParty->setEnabled(AddMode());
    cboLoan->setEnabled(AddMode());
}

Id RecoveryWindow::save()
{
    return recoveries_.save(shown(), {.loan = cboLoan->requireChoice().id,
                                      .date = dtpRecoveryDate->date(),
                                      .instalment = txtInstallment->number(),
                                      .interest = txtInterest->number(),
                                      .penalty = txtPenalty->number()});
}

} // namespace zovrek
