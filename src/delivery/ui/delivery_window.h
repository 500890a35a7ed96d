#pragma once

#include "delivery/delivery_store.h"
#include "delivery/ui/delivery_grid.h"
#include "delivery/ui/delivery_search_panel.h"
#include "forms/entry_window.h"
#include "forms/pictures.h"

namespace zovrek {

// Hands out goods against a WHR and reckons their rent.
class DeliveryWindow : public EntryWindow {
public:
    explicit DeliveryWindow(UiContext& context);

private:
    void clearEntry() override;
    void modeChanged() override;
    bool mayAdd() override;
    void startAdd() override;
    void startEdit() override;
    bool validateEntry() override;
    Id save() override;
    // As an edit does: else a delivery could be deleted and entered anew with other figures.
    bool mayDelete() override;
    void remove(Id key) override { store_.remove(key); }

    void arrange();
    QLayout* header();
    void connectNumber();
    bool numberIsFree();
    void showDelivery();
    void showSaved(Id key);
    void showSignature(bool shown);

    DeliveryStore store_{context};
    // As it was proposed or loaded; what the user changes is in the controls.
    Delivery delivery_;

    NumberBox* txtExitNo = make<NumberBox>("txtExitNo");
    DateBox* dtpExitDate = make<DateBox>("dtpExitDate", "   dd / MMMM / yyyy");
    TextBox* txtRemark = make<TextBox>("txtRemark", upperName);
    DropList* cboDepositor = make<DropList>("cboDepositor", DropList::TakesTyping);
    TextBox* txtReceiver = make<TextBox>("txtReceiver");
    NumberBox* txtLabour = make<NumberBox>("txtLabour");
    NumberBox* txtCartage = make<NumberBox>("txtCartage");
    NumberBox* txtFright = make<NumberBox>("txtFright");
    NumberBox* txtSundary = make<NumberBox>("txtSundary");
    NumberBox* txtAdv = make<NumberBox>("txtAdv");
    NumberBox* txtTotal = make<NumberBox>("txtTotal");
    DeliveryGrid* vsFlexDetails = make<DeliveryGrid>("vsFlexDetails", [this](const DeliveryLine& line) {
        return store_.rentOf(line, delivery_.party.id);
    });
    Button* cmdPhoto = make<Button>("cmdPhoto", "Signature", [this] { showSignature(fraPhoto->isHidden()); });
    QLabel* lblReceipt = label("Receipt No.", "lblReceipt");
    QLabel* lblDepositor = label({}, "lblDepositor");
    QLabel* lblHandoverTo = label({}, "lblHandoverTo");
    PictureBox* Image1 = new PictureBox{"Image1", {300, 130}};
    QGroupBox* fraPhoto = frame("fraPhoto", {}, colours::grey, row({Image1}));
    DeliverySearchPanel search_{*this, db, [this](Id key) { showSaved(key); }};
};

} // namespace zovrek
