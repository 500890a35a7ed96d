#include "accounts/ui/party_charges_window.h"

#include "common/text.h"
#include "db/party_details.h"
#include "forms/pictures.h"
#include "forms/quick_help.h"

namespace zovrek {

PartyChargesWindow::PartyChargesWindow(UiContext& context)
    : EntryWindow(context, "frmPartyCharges", "Charges on Parties of Warehouse...",
                  {"Are you sure to Delete this Entry"}),
      charges_(*this, db,
               {.noSuchHead = {"No such Ledger..."},
                .cellFilter = amountKeyFilter,
                .amountText = [](Decimal amount) { return amount > 0 ? amount.fixed(2) : QString(); }})
{
    arrange();
    dtpVoucherDate->keepWithin(context.financialYear(), context.FyrOpening);
    connectNameSearch(*this, cboParty, lstParty,
                      {.find = [this](const QString& typed) { return lookups::parties.entries(db, typed); },
                       .notFound = messages::noSuchParty,
                       .next = charges_.cboChargeDetail});
    lstParty->onLeave = [this] { showDetail(lstParty->requireChoice().id); };
    cboParty->onChoose = [this] { showDetail(cboParty->requireChoice().id); };
    charges_.cmdIns->onClick = [this] { insertLine(); };
    charges_.dtpChDate->mayBeEmpty = true;
    cboParties->require();
    // On the way to a button the message shows too, but holds nobody back.
    cboParties->onLeave = [this] { cboParties->validate(); };
    cboParties->onChoose = [this] { listEntries(); };
    cboVNO->onChoose = [this] { showEntry(); };
}

void PartyChargesWindow::arrange()
{
    setTextColour(lblAddress, colours::required);
    // A long address must not widen the window.
    for (QLabel* line : {lblDetail, lblFather, lblAddress})
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QLabel* hint = ChargeFields::makeDeleteHint();
    setBold(hint);
    QWidget* entry =
        frame("fraEntry", "Expences...",
              column({grid({{"Date :", row({dtpVoucherDate, stretch()})},
                            {"Party :", cboParty},
                            {Piece{}, lblDetail},
                            {"Expence :",
                             row({grow(charges_.cboChargeDetail), charges_.txtAmount, charges_.cmdIns})}}),
                      grow(charges_.vsExpences), hint, row({"Payment Mode :", charges_.cboMode, stretch()}),
                      charges_.makePaymentFrame()}));
    QWidget* existing =
        frame("fraExisting", "Parties...",
              column({grow(cboParties, 2), lblFather, lblAddress, "Vouchers :", grow(cboVNO)}));
    const QString help = quickHelp({"Use this Option for entry of charges on Parties.\n",
                                    "For any other query, contact your System Administrator."});
    setContent(column({grow(row({grow(entry, 5), grow(existing, 3)})),
                       actionBar(Qt::Horizontal, {cmdPrint, new HelpImage{context.prompts, help}})}),
               12000, 8700);
    setFrames(entry, existing);
}

void PartyChargesWindow::Form_Load()
{
    OnLoad();
    dtpVoucherDate->setDate(context.today());
    charges_.preparePayment(context.today());
    charges_.fillHeads();
}

void PartyChargesWindow::Form_Activate()
{
    const std::optional<Id> party = cboParty->chosenId();
    cboParties->FillList(lookups::parties.entries(db));
    cboParty->FillList(cboParties->entries());
    // A saved entry that is only being looked at stays whole.
    if (party && mode() == Mode::Browse)
        cboParty->SelectByItemData(*party);
}

bool PartyChargesWindow::demand(bool given, Control* field, const Message& otherwise)
{
    if (!check(given, otherwise))
        focus(field);
    return given;
}

bool PartyChargesWindow::validateEntry()
{
    return ValidateForm() && demand(cboParty->chosen().has_value(), cboParty, messages::choiceIsMust) &&
           demand(charges_.cboMode->chosen().has_value(), charges_.cboMode, messages::choiceIsMust) &&
           demand(!charges_.read().lacksBank(), charges_.cboBank, selectBankOrCash);
}

Id PartyChargesWindow::save()
{
    return store_.save(shown(), {dtpVoucherDate->date(), cboParty->requireChoice(), charges_.read()});
}

void PartyChargesWindow::remove(Id key)
{
    store_.remove(key);
    // The delete stands even when this fails.
    attempt([this] { cboVNO->FillList(store_.entries()); });
}

void PartyChargesWindow::insertLine()
{
    const std::optional<ListEntry> head = charges_.cboChargeDetail->chosen();
    const Decimal amount = journalAmount(charges_.txtAmount->number());
    const bool valid = head && amount > 0;
    if (valid)
        charges_.addLine({*head, amount});
    charges_.askForMore(
        {valid ? "Any more Entries..." : "Invalid Entry. Do you want to correct!!!", "Party Charges"});
}

void PartyChargesWindow::showDetail(Id party)
{
    const PartyDetails details = partyDetails(db, party);
    lblDetail->setText(joinParts(", ", {details.father, details.address}));
}

void PartyChargesWindow::listEntries()
{
    const Id party = cboParties->requireChoice().id;
    cboVNO->FillList(store_.entries(party));
    const PartyDetails details = partyDetails(db, party);
    lblFather->setText(details.father);
    lblAddress->setText(details.address);
    // An entry on the screen keeps its own party's line.
    if (!shown())
        showDetail(party);
}

void PartyChargesWindow::showEntry()
{
    const Id key = cboVNO->requireChoice().id;
    showRecord(key, [&] {
        const PartyCharges entry = store_.load(key);
        dtpVoucherDate->setDate(entry.date);
        cboParty->chooseEntry(entry.party);
        showDetail(entry.party.id);
        charges_.FillGridExpences(entry.charges.lines);
        charges_.showPayment(entry.charges);
    });
}

} // namespace zovrek
