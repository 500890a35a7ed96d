#pragma once

#include "accounts/party_charge_store.h"
#include "accounts/ui/charge_fields.h"
#include "forms/entry_window.h"
#include "forms/name_search.h"

namespace zovrek {

// Bills charges to a party of the warehouse.
class PartyChargesWindow : public EntryWindow {
public:
    explicit PartyChargesWindow(UiContext& context);

protected:
    void Form_Load() override;
    void Form_Activate() override;

    void clearEntry() override { charges_.ClearGrid(); }
    void startAdd() override { focus(dtpVoucherDate); }
    void startEdit() override { focus(dtpVoucherDate); }
    bool validateEntry() override;
    Id save() override;
    void afterSave(Id key) override { PrintReceipt(context, key, VoucherKind::PartyCharges); }
    void remove(Id key) override;

private:
    void arrange();
    bool demand(bool given, Control* field, const Message& otherwise);
    void insertLine();
    void showDetail(Id party);
    void listEntries();
    void showEntry();

    PartyChargeStore store_{context};

    // In tab order.
    Button* cmdPrint = makeAction("cmdPrint", "&Print", [this] {
        if (shown())
            PrintReceipt(context, *shown(), VoucherKind::PartyCharges);
    });
    DateBox* dtpVoucherDate = make<DateBox>("dtpVoucherDate");
    LookupBox* cboParty = make<NameBox>("cboParty");
    PickList* lstParty = make<PickList>("lstParty");
    ChargeFields charges_;
    SearchList* cboParties = make<SearchList>("cboParties");
    SearchList* cboVNO = make<SearchList>("cboVNO");
    QLabel* lblDetail = label({}, "lblDetail");
    QLabel* lblFather = label("Father/Husband", "lblFather");
    QLabel* lblAddress = label("Address", "lblAddress");
};

} // namespace zovrek
