#pragma once

#include "accounts/charges.h"
#include "forms/arrange.h"
#include "forms/entry_grid.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

// What sets one window's charge fields apart from another's.
struct ChargeFieldRules {
    Message noSuchHead;
    KeyFilter amountFilter = nullptr;
    KeyFilter cellFilter = nullptr;
    // How an amount reads in the grid.
    QString (*amountText)(Decimal) = nullptr;
};

// The controls with which charges are entered: a head and its amount, the grid of lines, the payment mode and
// the bank details. The window arranges them and says what Insert does.
class ChargeFields {
public:
    enum Column { No, Head, Amount, HeadId };

    ChargeFields(Form& form, Database& db, const ChargeFieldRules& rules);
    ChargeFields(const ChargeFields&) = delete;

    // The frame with the bank details, which shows only for BANK. `beside` follows the bank list.
    QWidget* makePaymentFrame(QWidget* beside = nullptr);
    void showPaymentFrame();
    // Says how a line is removed.
    static QLabel* makeDeleteHint();

    void fillHeads();
    // Once, when the window loads.
    void preparePayment(QDate chequeDate);

    // Empties the grid. The mode, the bank and the cheque date carry over to the next entry.
    void ClearGrid();
    void FillGridExpences(const std::vector<Charge>& lines);
    void showPayment(const Charges& charges);
    void addLine(const Charge& line);
    Charges read() const;

    // Yes clears the way for another line; No goes on to the payment mode.
    void askForMore(const Message& question);

    // A line has been added, changed or removed.
    Control::Action onLinesChanged = [] {};

    LookupBox* const cboChargeDetail;
    TextBox* const txtAmount;
    Button* const cmdIns;
    EntryGrid* const vsExpences;
    PickList* const lstChargeDetail;
    DropList* const cboMode;
    TextBox* const txtCheque;
    DateBox* const dtpChDate;
    DropList* const cboBank;

private:
    Form& form_;
    Database& db_;
    ChargeFieldRules rules_;
    QWidget* fraPayment = nullptr;
};

// Asks whether to show the slip of the charges that were posted under that transaction, and shows it.
void PrintReceipt(UiContext& context, Id transaction, VoucherKind kind);

} // namespace zovrek
