#pragma once

#include "deposit/deposit_store.h"
#include "forms/entry_window.h"
#include "forms/name_search.h"

namespace zovrek {

// The upper part of the deposit window: the numbers, the date, the party and the names.
class HeaderFields {
public:
    HeaderFields(EntryWindow& window, UiContext& context, DepositStore& store);
    HeaderFields(const HeaderFields&) = delete;

    QLayout* arrange();
    void fillParties();

    void startAdd();
    void startEdit();
    void show(const DepositHeader& header);
    DepositHeader read() const;
    QDate date() const { return dtpReceiptDate->date(); }

    // Without a party, says so and puts the focus there.
    bool hasParty();
    // Where the clerk goes on when a pop-up has closed.
    void resume() { window_.focus(txtTruckNo); }

private:
    void checkNumbers();
    void connectPartySearch();
    void showDetails(Id party);
    void presentParty(const ListControl& from);

    EntryWindow& window_;
    UiContext& context_;
    DepositStore& store_;

    TextBox* txtrecpt = window_.make<TextBox>("txtrecpt", plainNumber, amountKeyFilter);
    DateBox* dtpReceiptDate = window_.make<DateBox>("dtpReceiptDate");
    TextBox* txtHologramNo = window_.make<TextBox>("txtHologramNo", trimBlanks);
    TextBox* txtIdentification = window_.make<TextBox>("txtIdentification");
    LookupBox* cboDepositor = window_.make<NameBox>("cboDepositor");
    PickList* lstDepositor = window_.make<PickList>("lstDepositor");
    Button* cmdNewParty = window_.make<Button>("cmdNewParty", "New");
    TextBox* txtDepositor = window_.make<TextBox>("txtDepositor", upperName);
    TextBox* txthandover = window_.make<TextBox>("txthandover", upperName);
    TextBox* txtOwnerName = window_.make<TextBox>("txtOwnerName", upperName);
    TextBox* txtTruckNo = window_.make<TextBox>("txtTruckNo");
    TextBox* txtAdv = window_.make<NumberBox>("txtAdv");
    TextBox* txtTotal = window_.make<NumberBox>("txtTotal");
    QLabel* lblFather = label("Father/Husband", "lblFather");
    QLabel* lblAddress = label("Address", "lblAddress");
};

} // namespace zovrek
