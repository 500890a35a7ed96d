#pragma once

#include "finance/recovery_store.h"
#include "finance/ui/lending_window.h"

namespace zovrek {

// An instalment, with its interest and penalty, towards one of a party's loans.
class RecoveryWindow : public LendingWindow {
public:
    explicit RecoveryWindow(UiContext& context);

private:
    ListEntries savedEntriesOf(Id party) override { return recoveries_.recoveriesOf(party); }
    void showSaved(Id key) override;
    void partyChanged() override;

    void Form_Activate() override;
    void clearEntry() override;
    void modeChanged() override;
    void startAdd() override { focus(cboParty); }
    void startEdit() override { focus(dtpRecoveryDate); }
    Id save() override;
    void remove(Id key) override { recoveries_.remove(key); }

    void listLoans();
    void takeLoan();
    void showLoan(Id key);
    void proposeInterest();

    RecoveryStore recoveries_{db};
    std::optional<Loan> loan_;

    LookupBox* cboLoan = make<LookupBox>("cboLoan");
    NumberBox* txtWHRNo = makeFigure("txtWHRNo");
    NumberBox* txtWHRValue = makeFigure("txtWHRValue");
    TextBox* txtLoanDate = makeShown("txtLoanDate");
    NumberBox* txtLoanAmt = makeFigure("txtLoanAmt");
    TextBox* txtDueDate = makeShown("txtDueDate");
    NumberBox* txtRepayment = makeFigure("txtRepayment");
    std::vector<TextBox*> loanBoxes_{txtWHRNo,   txtWHRValue, txtLoanDate,
                                     txtLoanAmt, txtDueDate,  txtRepayment};
    DateBox* dtpRecoveryDate = make<DateBox>("dtpRecoveryDate");
    NumberBox* txtInstallment = make<NumberBox>("txtInstallment");
    NumberBox* txtInterest = make<NumberBox>("txtInterest");
    NumberBox* txtPenalty = make<NumberBox>("txtPenalty");
    TextBox* txtRecoveryNo = makeShown("txtRecoveryNo");
};

} // namespace zovrek
