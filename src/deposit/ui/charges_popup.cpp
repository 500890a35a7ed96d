#include "deposit/ui/charges_popup.h"

#include "forms/pictures.h"

namespace zovrek {

ChargesPopup::ChargesPopup(Form& form, Database& db, const Control::Action& close)
    : form_(form), fields_(form, db,
                           {.noSuchHead = {"No such Charge Heads..."},
                            .amountFilter = amountKeyFilter,
                            .cellFilter = NumericKeyFilter,
                            .amountText = [](Decimal amount) { return amount.text(); }}),
      cmdOk(form.make<Button>("cmdOk", "&Ok", close)),
      cmdCloseFra(form.make<Button>("cmdCloseFra", "", close)),
      txtTotalGrid(form.make<NumberBox>("txtTotalGrid", nullptr)),
      fraExpences(
          frame("fraExpences", "Expences...", {192, 192, 255},
                column({row({grow(fields_.cboChargeDetail), fields_.txtAmount, fields_.cmdIns, cmdCloseFra}),
                        grow(fields_.vsExpences),
                        row({ChargeFields::makeDeleteHint(), stretch(), sized(txtTotalGrid, 12)}),
                        row({"Payment Mode :", fields_.cboMode, stretch(), "Press 'F6' to Close"}),
                        fields_.makePaymentFrame(cmdOk)})))
{
    fraExpences->setParent(&form);
    fraExpences->hide();
    cmdCloseFra->setIcon(glyph(Glyph::Close));
    txtTotalGrid->setReadOnly(true);
    txtTotalGrid->tabStop = false;

    fields_.cmdIns->onClick = [this] { insertLine(); };
    fields_.onLinesChanged = [this] { txtTotalGrid->setNumber(read().total()); };
    for (Control* control : std::initializer_list<Control*>{fields_.cboChargeDetail, fields_.txtAmount,
                                                            fields_.cmdIns, fields_.vsExpences, cmdCloseFra})
        control->keys[Qt::Key_F6] = close;
}

void ChargesPopup::openOver(const QWidget* entry)
{
    floatOver(fraExpences, entry, {0, 0, 410, entry->height()});
    fields_.showPaymentFrame();
    form_.focus(read().byBank() ? static_cast<Control*>(fields_.txtCheque) : fields_.cboChargeDetail);
}

void ChargesPopup::FillGridExpences(const Charges& charges)
{
    txtTotalGrid->clear();
    fields_.txtCheque->clear();
    fields_.FillGridExpences(charges.lines);
    if (!charges.lines.empty())
        fields_.showPayment(charges);
}

void ChargesPopup::insertLine()
{
    const std::optional<ListEntry> head = fields_.cboChargeDetail->chosen();
    if (!form_.check(head.has_value(), {"Invalid Head Selection"})) {
        form_.focus(fields_.cboChargeDetail);
        return fields_.txtAmount->clear();
    }
    fields_.addLine({*head, fields_.txtAmount->number()});
    fields_.askForMore({"Do you want to add more Expenses"});
}

} // namespace zovrek
