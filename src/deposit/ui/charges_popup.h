#pragma once

#include "accounts/ui/charge_fields.h"

namespace zovrek {

// The charges collected with a deposit, in a frame that comes up over the entry.
class ChargesPopup {
public:
    ChargesPopup(Form& form, Database& db, const Control::Action& close);

    QWidget* widget() const { return fraExpences; }
    void preparePayment(QDate chequeDate) { fields_.preparePayment(chequeDate); }
    void fillHeads() { fields_.fillHeads(); }

    void openOver(const QWidget* entry);
    void focusBank() { form_.focus(fields_.cboBank); }

    void ClearGrid() { fields_.ClearGrid(); }
    void FillGridExpences(const Charges& charges);
    Charges read() const { return fields_.read(); }

private:
    void insertLine();

    Form& form_;
    ChargeFields fields_;
    Button* cmdOk;
    Button* cmdCloseFra;
    TextBox* txtTotalGrid;
    QWidget* fraExpences;
};

} // namespace zovrek
