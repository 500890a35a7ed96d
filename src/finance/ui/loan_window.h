#pragma once

#include "finance/ui/lending_window.h"

namespace zovrek {

// A loan against one of a party's WHRs.
class LoanWindow : public LendingWindow {
public:
    explicit LoanWindow(UiContext& context);

private:
    ListEntries savedEntriesOf(Id party) override { return loans_.loansOf(party); }
    void showSaved(Id key) override;
    void partyChanged() override;

    void clearEntry() override;
    void modeChanged() override;
    void startAdd() override;
    void startEdit() override { focus(txtBalancePercent); }
    bool validateEntry() override;
    Id save() override;
    void afterSave(Id key) override;
    void remove(Id key) override { loans_.remove(key); }

    void connectReceipt();
    void connectTerms();
    void listReceipts();
    void followTypedReceipt();
    LoanTerms terms() const;
    void setDueDate(QDate date);
    void CalculateLoanFigures();
    void showFigures(const LoanFigures& figures);

    LookupBox* cboWHR = make<LookupBox>("cboWHR");
    ListBox* lstWHR = addSideList(cboWHR, "lstWHR");
    NumberBox* txtWHRValue = makeFigure("txtWHRValue");
    NumberBox* txtBalancePercent = make<NumberBox>("txtBalancePercent");
    NumberBox* txtLoanAmt = makeFigure("txtLoanAmt");
    NumberBox* txtProcessingFee = makeFigure("txtProcessingFee");
    NumberBox* txtBankTax = makeFigure("txtBankTax");
    NumberBox* txtPaidByBank = makeFigure("txtPaidByBank");
    NumberBox* txtPaidToParty = makeFigure("txtPaidToParty");
    DateBox* dtpLoanDate = make<DateBox>("dtpLoanDate");
    CheckBox* chkDueDate = make<CheckBox>("chkDueDate", "");
    DateBox* dtpDueDate = make<DateBox>("dtpDueDate");
    NumberBox* txtDays = makeFigure("txtDays");
    NumberBox* txtRepayment = make<NumberBox>("txtRepayment");
    TextBox* txtLoanNo = makeShown("txtLoanNo");
};

} // namespace zovrek
