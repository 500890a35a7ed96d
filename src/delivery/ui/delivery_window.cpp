#include "delivery/ui/delivery_window.h"

#include "db/receipt_search.h"

namespace zovrek {

namespace {

constexpr auto deliveryHelp = "Rent will be calculated on Quantity/weight as provided in Party Master.\n"
                              "Rent Rate may be changed manually\n"
                              "Rent Recovery options can be changed from 'Zovrek Setup'\n\n"
                              "For any other query, contact your System Administrator.";

constexpr auto passwordPrompt = "frmDeliveryCode";

} // namespace

DeliveryWindow::DeliveryWindow(UiContext& context)
    : EntryWindow(context, "frmGoodsExit", "Goods Delivery...       ", {"Are you sure to Delete this Entry"})
{
    arrange();
    connectNumber();
    setTabOrder({txtExitNo, dtpExitDate, txtRemark, txtReceiver, txtLabour, txtCartage, txtFright, txtSundary,
                 txtAdv, vsFlexDetails});
    cboDepositor->setEnabled(false);
    txtTotal->setEnabled(false);
    txtReceiver->showsFocusColour = false;
    dtpExitDate->setDate(context.today());
    dtpExitDate->keepWithin(context.financialYear(), context.FyrOpening);
    for (Button* button : {cmdadd, cmdedit, cmddelete, cmdclose})
        button->keys[Qt::Key_F5] = [this] { search_.show(); };
}

void DeliveryWindow::arrange()
{
    QWidget* charges =
        frame("Frame1", {},
              row({"Laboure :", sized(txtLabour, 10), "Cartage :", sized(txtCartage, 10),
                   "Frieght :", sized(txtFright, 10), "Sundray Charge :", sized(txtSundary, 10),
                   "Advance :", sized(txtAdv, 10), stretch(), sized(txtTotal, 16)}));
    QWidget* entry = frame("fraEntry", {}, column({header(), charges, grow(vsFlexDetails)}));
    QLabel* hint = label("Press F5 to see EXISTING Delivery Numbers");
    setTextColour(hint, colours::darkRed);
    setBackground(hint, colours::pickList);
    hint->setMargin(6);
    QWidget* actions =
        actionBar(Qt::Horizontal, {new HelpImage{context.prompts, deliveryHelp}, stretch(), hint});
    setContent(column({grow(entry), actions}), 11175, 6630);
    setFrames(entry, search_.widget());
    fraPhoto->setParent(this);
}

QLayout* DeliveryWindow::header()
{
    setBold(lblReceipt, 14);
    setTextColour(lblReceipt, colours::darkRed);
    for (QLabel* name : {lblDepositor, lblHandoverTo}) {
        setBold(name);
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    return grid({{"Delivery No : ", row({sized(txtExitNo, 10), stretch(), "Delivery Date : ", dtpExitDate}),
                  row({stretch(), lblReceipt, cmdPhoto})},
                 {"Remarks : ", txtRemark},
                 {"Goods Belongs to : ", grow(cboDepositor), "Depositor's  Name : ", grow(lblDepositor)},
                 {"Receiver's  Name : ", txtReceiver, "Goods Handover To : ", lblHandoverTo}});
}

void DeliveryWindow::connectNumber()
{
    txtExitNo->require(messages::pleaseEnter("Delivery No."));
    // Left for Save, an empty box must stay empty and be refused, not become delivery 0.
    txtExitNo->normalise = [this] {
        if (!txtExitNo->trimmed().isEmpty())
            txtExitNo->setNumber(txtExitNo->number());
    };
    txtExitNo->warn = [this] { return sweeping() || numberIsFree(); };
}

bool DeliveryWindow::numberIsFree()
{
    return !AddMode() || check(!store_.numberIsTaken(txtExitNo->number()), messages::duplicateExitNumber);
}

void DeliveryWindow::clearEntry()
{
    vsFlexDetails->ClearGrid();
    showSignature(false);
    // The date outlasts the entry; a half-typed one does not.
    dtpExitDate->setDate(dtpExitDate->date());
}

void DeliveryWindow::modeChanged()
{
    search_.reset();
    txtExitNo->setReadOnly(mode() == Mode::Edit);
}

bool DeliveryWindow::mayAdd()
{
    const QString entry =
        trimBlanks(context.prompts.input("Enter Receipt No : ", "Receipt Number Search...").value_or(""));
    const QDate date = dtpExitDate->date().isValid() ? dtpExitDate->date() : context.today();
    const std::optional<Decimal> whr = typedReceiptNumber(entry);
    return !entry.isEmpty() && check(whr.has_value(), messages::whrNotFound) &&
           attempt([&] { delivery_ = store_.propose(*whr, date); });
}

void DeliveryWindow::startAdd()
{
    showDelivery();
    focus(txtExitNo);
}

void DeliveryWindow::startEdit()
{
    focus(txtExitNo);
    supervisorLetsOn(passwordPrompt);
}

bool DeliveryWindow::mayDelete()
{
    return supervisorLetsOn(passwordPrompt);
}

void DeliveryWindow::showDelivery()
{
    txtExitNo->setNumber(delivery_.number);
    dtpExitDate->setDate(delivery_.date);
    lblReceipt->setText(delivery_.whr.text());
    // The list is never opened, so it need hold no other party.
    cboDepositor->FillList({delivery_.party});
    cboDepositor->chooseIndex(0);
    lblDepositor->setText(delivery_.depositor);
    lblHandoverTo->setText(delivery_.handoverTo);
    txtReceiver->setText(delivery_.depositor);
    txtRemark->setText(delivery_.remark);
    txtTotal->setNumber(delivery_.grossValue);
    Image1->ShowPhoto(delivery_.signature);
    vsFlexDetails->FillGridItems(delivery_.lines);
}

void DeliveryWindow::showSaved(Id key)
{
    showRecord(key, [&] {
        delivery_ = store_.load(key);
        showDelivery();
        txtLabour->setNumber(delivery_.charges.labour);
        txtCartage->setNumber(delivery_.charges.cartage);
        txtFright->setNumber(delivery_.charges.freight);
        txtSundary->setNumber(delivery_.charges.sundry);
        txtAdv->setNumber(delivery_.charges.advance);
    });
}

void DeliveryWindow::showSignature(bool shown)
{
    cmdPhoto->setText(shown ? "Close" : "Signature");
    const QSize size = fraPhoto->sizeHint();
    if (shown)
        floatOver(fraPhoto, cmdPhoto, {{cmdPhoto->width() - size.width(), cmdPhoto->height() + 2}, size});
    else
        fraPhoto->hide();
}

bool DeliveryWindow::validateEntry()
{
    if (!ValidateForm())
        return false;
    if (numberIsFree())
        return true;
    focus(txtExitNo);
    return false;
}

Id DeliveryWindow::save()
{
    Delivery entered = delivery_;
    entered.number = txtExitNo->number();
    entered.date = dtpExitDate->date();
    entered.remark = txtRemark->text();
    entered.charges = {txtLabour->number(), txtCartage->number(), txtFright->number(), txtSundary->number(),
                       txtAdv->number()};
    entered.lines = vsFlexDetails->lines();
    return store_.save(shown(), std::move(entered));
}

} // namespace zovrek
