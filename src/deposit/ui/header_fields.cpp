#include "deposit/ui/header_fields.h"

#include "db/party_details.h"

namespace zovrek {

HeaderFields::HeaderFields(EntryWindow& window, UiContext& context, DepositStore& store)
    : window_(window), context_(context), store_(store)
{
    dtpReceiptDate->setDate(context.today());
    dtpReceiptDate->keepWithin(context.financialYear(), context.FyrOpening);
    txtDepositor->require(messages::choiceIsMust);
    txtTotal->setEnabled(false);
    checkNumbers();
    connectPartySearch();
}

void HeaderFields::checkNumbers()
{
    const auto numberIsFree = [this] {
        return window_.check(!window_.AddMode() || !store_.numberUsed(txtrecpt->number()),
                             messages::duplicateReceiptNumber);
    };
    // A used number stops the save, so there it is a refusal and not a warning besides.
    txtrecpt->validate = [=, this] {
        return window_.check(txtrecpt->number() > 0, messages::noReceiptNumber) &&
               (!window_.sweeping() || numberIsFree());
    };
    txtrecpt->warn = numberIsFree;

    txtHologramNo->require(messages::pleaseEnter("Hologram Number"));
    txtHologramNo->warn = [this] {
        return window_.check(!window_.AddMode() || !store_.hologramUsed(txtHologramNo->text()),
                             messages::duplicate("Hologram Number"));
    };
}

void HeaderFields::connectPartySearch()
{
    connectNameSearch(
        window_, cboDepositor, lstDepositor,
        {.find = [this](const QString& typed) { return lookups::parties.entries(context_.db, typed); },
         .notFound = messages::noSuchParty,
         .next = txtDepositor,
         .openList = [this] { lstDepositor->openBelow(cboDepositor, 340); }});
    lstDepositor->onLeave = [this] { presentParty(*lstDepositor); };
    cboDepositor->onChoose = [this] { presentParty(*cboDepositor); };
    cboDepositor->keys[Qt::Key_F2] =
        cmdNewParty->onClick = [this] { context_.windows.open("frmPartyMaster"); };
}

QLayout* HeaderFields::arrange()
{
    setTextColour(lblAddress, colours::required);
    setBold(lblAddress);
    // A long address must not widen the window.
    for (QLabel* line : {lblFather, lblAddress})
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cmdNewParty->setFixedWidth(50);
    return column(
        {grid({{"Reciept No and Date : ", grow(row({sized(txtrecpt, 14), dtpReceiptDate, stretch()})),
                "Hologram :", grow(row({txtHologramNo, "Mark :", txtIdentification}))},
               {"WHR to :", row({cboDepositor, cmdNewParty}), "Depositor : ", txtDepositor},
               {Piece{}, lblFather, "Goods Handover To : ", txthandover},
               {Piece{}, lblAddress, "Owner :", txtOwnerName}}),
         frame("Frame1", {},
               row({"Truck No :", grow(txtTruckNo), "Advance :", sized(txtAdv, 16), sized(txtTotal, 16)}))});
}

void HeaderFields::fillParties()
{
    const std::optional<Id> party = cboDepositor->chosenId();
    cboDepositor->FillList(lookups::parties.entries(context_.db));
    // A saved deposit that is only being looked at stays whole.
    if (party && window_.mode() == EntryWindow::Mode::Browse)
        cboDepositor->SelectByItemData(*party);
}

void HeaderFields::startAdd()
{
    txtrecpt->setReadOnly(false);
    txtrecpt->setNumber(store_.nextNumber());
    txtHologramNo->setText(txtrecpt->text());
    txthandover->setText("SELF");
    window_.focus(txtrecpt);
}

void HeaderFields::startEdit()
{
    txtrecpt->setReadOnly(true);
    window_.focus(txtrecpt);
}

void HeaderFields::show(const DepositHeader& header)
{
    txtrecpt->setNumber(header.number);
    if (header.date.isValid())
        dtpReceiptDate->setDate(header.date);
    txtHologramNo->setText(header.hologram);
    txtIdentification->setText(header.mark);
    cboDepositor->chooseEntry(header.party);
    showDetails(header.party.id);
    txtDepositor->setText(header.depositor);
    txthandover->setText(header.handoverTo);
    txtOwnerName->setText(header.owner);
    txtTruckNo->setText(header.truck);
    txtAdv->setNumber(header.advance);
    txtTotal->setNumber(header.grossValue);
}

DepositHeader HeaderFields::read() const
{
    return {.number = txtrecpt->number(),
            .date = date(),
            .party = cboDepositor->chosen().value_or(ListEntry{}),
            .hologram = txtHologramNo->trimmed(),
            .mark = txtIdentification->text(),
            .depositor = txtDepositor->trimmed(),
            .handoverTo = txthandover->trimmed(),
            .owner = txtOwnerName->trimmed(),
            .truck = txtTruckNo->trimmed(),
            .advance = txtAdv->number()};
}

bool HeaderFields::hasParty()
{
    if (window_.check(cboDepositor->chosen().has_value(), messages::noDepositor))
        return true;
    window_.focus(cboDepositor);
    return false;
}

void HeaderFields::showDetails(Id party)
{
    const PartyDetails details = partyDetails(context_.db, party);
    lblFather->setText(details.father);
    lblAddress->setText(details.address);
}

void HeaderFields::presentParty(const ListControl& from)
{
    const ListEntry party = from.requireChoice();
    showDetails(party.id);
    if (window_.AddMode())
        txtDepositor->setText(party.text);
}

} // namespace zovrek
