#include "whole/clerk.h"

#include "accounts/party_charge_store.h"
#include "delivery/delivery_store.h"
#include "delivery/stack_transfer_store.h"
#include "finance/loan_store.h"
#include "finance/recovery_store.h"
#include "fumigation/purchase_store.h"
#include "masters/account_stores.h"
#include "masters/medicine_store.h"
#include "masters/party_store.h"

namespace zovrek {

namespace {

const NamedTable stacks{"STACK_MASTER", "STACK_ID", "STACK_NAME"};
const std::string whrs = " FROM GOODS_DEPOSIT WHERE WHR_STATE = 'Yes'";

} // namespace

void Clerk::openAccounts(Context& context)
{
    for (const auto& [name, group] : {std::pair{"HAMALI", 26}, {"WAGES", 9}, {"CITY BANK", 1}})
        LedgerStore{context}.save({}, {{"LEDGER_NAME", name}, {"GROUP_ID", group}});
    BankStore{context}.save({}, {{"BANK_NAME", "STATE BANK"}});
    SupplierStore{context}.save({}, {{"VENDOR_NAME", "AGRO CHEM"}, {"GROUP_ID", 1}});
    MedicineStore{context}.save({}, {{"MEDICINE_NAME", "BROMIDE"}, {"MEDICINE_RATE", 200}, {"UNIT_ID", 1}});
}

Clerk::Clerk(Context& context, unsigned seed) : context_(context), db_(context.db), random_(seed)
{
    addMasters();
    addGoods();
    addAccounts();
    addMedicines();
}

Clerk::Outcome Clerk::work()
{
    const Kind& kind = kinds_[random_() % kinds_.size()];
    const int choice = below(4);
    // Half the time one of the latest, so that a record is come back to and a freed key is given again.
    const Id key = choice < 2 || kind.keys.empty() ? 0 : anyKey(kind.keys, below(2) ? 3 : all);
    const bool deleting = key != 0 && choice == 3;
    Outcome outcome{kind.name + (key == 0 ? ": add" : deleting ? ": delete" : ": edit")};
    try {
        if (deleting)
            kind.remove(key);
        else
            kind.save(key == 0 ? Key{} : key);
    } catch (const Refusal&) {
        outcome.refused = true;
    } catch (const InUse&) {
        outcome.refused = true;
    }
    return outcome;
}

template <typename Store>
void Clerk::addMaster(const std::string& name, const std::string& keys, std::function<Columns()> columns)
{
    kinds_.push_back({name, keys, [this, columns](Key key) { Store{context_}.save(key, columns()); },
                      [this](Id key) { Store{context_}.remove(key); }});
}

void Clerk::addMasters()
{
    addMaster<PartyStore>("party", "SELECT PARTY_ID FROM PARTY_MASTER WHERE PARTY_ID > 2", [this] {
        return Columns{{"PARTY_NAME", name()},
                       {"PARTY_CODE", PartyStore{context_}.nextCode()},
                       {"GROUP", below(2) ? "Farmer" : "Trader"},
                       {"RENT_TYPE", below(2) ? "Quantity" : "Weight"}};
    });
    addMaster<LedgerStore>("ledger", "SELECT LEDGER_ID FROM LEDGER_MASTER WHERE LEDGER_ID > 15", [this] {
        return Columns{{"LEDGER_NAME", name()},
                       {"GROUP_ID", std::array{1, 3, 5, 8, 10, 26, 27}[below(7)]},
                       {"LEDGER_OPENING", figure(90'000, 2)},
                       {"LEDGER_OPENING_TYPE", below(2) ? "Dr" : "Cr"}};
    });
    addMaster<BankStore>("bank", "SELECT BNO FROM BANK_MASTER WHERE BNO > 15", [this] {
        return Columns{{"BANK_NAME", name()}, {"OPENING", figure(90'000, 2)}};
    });
    addMaster<SupplierStore>("supplier", "SELECT VENDOR_ID FROM VENDOR_MASTER WHERE VENDOR_ID > 15", [this] {
        return Columns{{"VENDOR_NAME", name()}, {"GROUP_ID", 1}};
    });
}

void Clerk::addGoods()
{
    for (const auto& [name, kind] : {std::pair{"deposit", regularDeposit},
                                     {"temporary deposit", temporaryDeposit},
                                     {"opening deposit", openingDeposit}})
        kinds_.push_back(
            {name,
             QString("SELECT ALL_TRANSECTION FROM GOODS_DEPOSIT WHERE WHR_STATE = '%1' AND WHR_NEW = '%2'")
                 .arg(kind.whrState, kind.whrNew)
                 .toStdString(),
             std::bind_front(&Clerk::saveDeposit, this, kind), [this, kind = kind](Id key) {
                 DepositStore{context_, kind}.remove(key);
             }});
    // The commonest document.
    kinds_.insert(kinds_.end(), 3,
                  {"delivery", "SELECT EXIT_ID FROM GOODS_EXIT", std::bind_front(&Clerk::saveDelivery, this),
                   [this](Id key) { DeliveryStore{context_}.remove(key); }});
    kinds_.push_back({"stack transfer", {}, [this](Key) { saveTransfer(); }});
    kinds_.push_back({"lien", {}, [this](Key) { saveLien(LienAction::Mark); }});
    kinds_.push_back({"release", {}, [this](Key) { saveLien(LienAction::Release); }});
    kinds_.push_back({"loan", "SELECT LOAN_ID FROM LOAN_DETAILS", std::bind_front(&Clerk::saveLoan, this),
                      [this](Id key) { LoanStore{db_}.remove(key); }});
    kinds_.push_back({"recovery", "SELECT RECOVERY_ID FROM LOAN_RECOVERY",
                      std::bind_front(&Clerk::saveRecovery, this),
                      [this](Id key) { RecoveryStore{db_}.remove(key); }});
}

void Clerk::addAccounts()
{
    using enum VoucherKind;
    for (const VoucherKind kind : {Payment, Receipt, Journal, Contra}) {
        const std::string text = infoOf(kind).text;
        kinds_.push_back(
            {text,
             "SELECT DISTINCT ALL_TRANSECTION FROM TRANSECTION_MASTER WHERE NARRATION2 = '" + text + "'",
             std::bind_front(&Clerk::saveVoucher, this, kind), [this, kind](Id key) {
                 VoucherStore{context_, kind}.remove(key);
             }});
    }
    kinds_.push_back(
        {"party charges", "SELECT ALL_TRANSECTION FROM PARTY_CHARGES",
         [this](Key key) {
             PartyChargeStore{context_}.save(key, {day(), anyOrSlip(lookups::parties), charges()});
         },
         [this](Id key) { PartyChargeStore{context_}.remove(key); }});
}

void Clerk::addMedicines()
{
    kinds_.push_back({"purchase", "SELECT STN_ID FROM STN_MASTER",
                      std::bind_front(&Clerk::savePurchase, this),
                      [this](Id key) { PurchaseStore{context_}.remove(key); }});
    kinds_.push_back({"general fumigation", "SELECT GEN_ID FROM GENERAL_FUMIGATION",
                      std::bind_front(&Clerk::saveGeneralFumigation, this),
                      [this](Id key) { GeneralFumigationStore{context_}.remove(key); }});
    kinds_.push_back({"party fumigation", "SELECT GATE_PASS_ID FROM GATE_PASS",
                      std::bind_front(&Clerk::savePartyFumigation, this),
                      [this](Id key) { PartyFumigationStore{context_}.remove(key); }});
}

void Clerk::saveDeposit(const DepositKind& kind, Key key)
{
    DepositStore store{context_, kind};
    Deposit deposit = key ? store.load(*key) : Deposit{.header = {.number = store.nextNumber()}};
    // The series of the opening WHRs meets the regular one at every whole number.
    while (!key && store.numberUsed(deposit.header.number) && !slips())
        deposit.header.number += kind.numberStep;
    // Never later than it was, which might be after a delivery.
    deposit.header.date = key ? std::min(deposit.header.date, day()) : day();
    if (!key || below(3) == 0)
        deposit.header.party = anyOrSlip(lookups::parties);
    if (key && below(2))
        deposit.lines.erase(deposit.lines.begin() + below(static_cast<int>(deposit.lines.size())));
    while (deposit.lines.empty() || below(2))
        deposit.lines.push_back(goodsLine(deposit.header.date));
    deposit.charges = charges();
    store.save(key, deposit);
}

void Clerk::saveDelivery(Key key)
{
    DeliveryStore store{context_};
    const auto propose = [&] {
        const std::optional<Record> whr =
            db_.first("SELECT RECIEPT_NO, DEPOSIT_DATE" + whrs + " AND DEPOSIT_ID = ?",
                      anyKey("SELECT DEPOSIT_ID" + whrs));
        return whr ? store.propose((*whr)[0].decimal(), day((*whr)[1].date())) : store.propose(0, day());
    };
    Delivery delivery = key ? store.load(*key) : propose();
    if (slips())
        delivery.date = {};
    // Nothing of a line, all of it, or any quantity: goods may have gained weight in store.
    for (DeliveryLine& line : delivery.lines) {
        if (const int choice = below(3); choice > 0)
            line.delivered = choice == 1 ? BagsAndWeight{} : BagsAndWeight{figure(60, 0), figure(50, 3)};
        line.rent.reset();
    }
    store.save(key, delivery);
}

void Clerk::saveTransfer()
{
    StackTransferStore store{context_};
    const Id whr = anyKey("SELECT ALL_TRANSECTION" + whrs + " AND WHR_NEW = 'NEW'");
    if (whr == 0)
        throw Refusal(messages::whrNotFound);
    StackTransfer transfer = store.propose(whr);
    for (StackTransfer::Line& line : transfer.lines) {
        line.to = {{slips() ? 2 : 1}, {1 + below(2)}};
        line.date = day(transfer.depositDate);
    }
    store.save(transfer);
}

void Clerk::saveLien(LienAction action)
{
    const std::string deposits = "SELECT DEPOSIT_ID FROM GOODS_DEPOSIT";
    const Id deposit = anyKey(action == LienAction::Mark ? deposits : deposits + " WHERE LEAN_MARK = 'LOCK'");
    const Id holder =
        db_.number("SELECT BNO FROM WHR_LEAN WHERE DEPOSIT_ID = ? ORDER BY LEAN_ID DESC", deposit)
            .toInteger();
    LienChange change{action, holder == 0 ? any(lookups::banks).id : holder, day(), {deposit}};
    if (slips())
        change.deposits.push_back(anyKey(deposits));
    LienStore{db_}.save(change);
}

void Clerk::saveLoan(Key key)
{
    const Id deposit = anyKey("SELECT DEPOSIT_ID FROM GOODS_DEPOSIT");
    const Id owner =
        db_.number("SELECT PARTY_ID FROM GOODS_DEPOSIT WHERE DEPOSIT_ID = ?", deposit).toInteger();
    const QDate lent = day();
    LoanStore{db_}.save(
        key, {slips() ? any(lookups::parties).id : owner, deposit, {figure(90, 1), lent, day(lent)}});
}

void Clerk::saveRecovery(Key key)
{
    RecoveryStore store{db_};
    const Id loan = key ? store.load(*key).loan : anyKey("SELECT LOAN_ID FROM LOAN_DETAILS");
    const QDate lent = loan == 0 || slips() ? QDate{} : LoanStore{db_}.load(loan).terms.loanDate;
    store.save(key, {loan, day(lent), figure(9000, 2), figure(300, 0)});
}

void Clerk::saveVoucher(VoucherKind kind, Key key)
{
    const NamedTable& ledgers = kind == VoucherKind::Contra ? chargeAccounts : lookups::ledgers;
    Voucher voucher{.date = day()};
    while (voucher.lines.empty() || below(2))
        voucher.lines.push_back({any(ledgers).id, figure(50'000, 3), below(2) ? Side::Debit : Side::Credit});
    const Totals totals = totalsOf(voucher.lines);
    if (infoOf(kind).lineSide)
        voucher.account = anyOrSlip(chargeAccounts).id;
    else if (totals.shortSide() && !slips())
        voucher.lines.push_back({any(ledgers).id, totals.difference(), *totals.shortSide()});
    VoucherStore{context_, kind}.save(key, voucher);
}

void Clerk::savePurchase(Key key)
{
    Purchase purchase{.supplier = anyOrSlip(lookups::suppliers),
                      .invoiceNo = name(),
                      .invoiceDate = day(),
                      .entryDate = day(),
                      .bill = {.discount = figure(50, 2), .st = figure(12, 1), .freight = figure(200, 2)}};
    while (purchase.lines.empty() || below(2))
        purchase.lines.push_back({medicineLine(), 0, figure(70, 0)});
    PurchaseStore{context_}.save(key, purchase);
}

void Clerk::saveGeneralFumigation(Key key)
{
    GeneralFumigationStore store{context_};
    const QDate date = day();
    store.save(key, {{date}, store.stacksDue(1 + below(2), date), {medicineLine(), medicineLine()}});
}

void Clerk::savePartyFumigation(Key key)
{
    PartyFumigationStore{context_}.save(
        key,
        {{day()}, anyOrSlip(lookups::parties), {}, {{medicineLine(), {1, 2}}, {medicineLine(), {2, 3}}}});
}

Decimal Clerk::figure(int most, int decimals)
{
    const int parts = std::array{1, 10, 100, 1000}.at(decimals);
    return Decimal{1 + below(most * parts)} / parts;
}

QDate Clerk::day(QDate earliest)
{
    const QDate first = std::max(earliest, context_.FyrOpening);
    return first.addDays(below(static_cast<int>(first.daysTo(context_.FyrClosing)) + 1));
}

Id Clerk::anyKey(const Query& keys, int latest)
{
    const Rows rows = db_.rows(Query{keys}.add("ORDER BY 1 DESC"));
    return rows.empty() ? 0 : rows[below(std::min(rows.size(), latest))][0].integer();
}

ListEntry Clerk::any(const NamedTable& table)
{
    const ListEntries entries = table.entries(db_);
    return entries.at(random_() % entries.size());
}

// From few items, stacks and rates, so that two lines of a WHR often are the same goods.
GoodsLine Clerk::goodsLine(QDate from)
{
    return {.item = any(lookups::items),
            .grade = {1},
            .stack = any(stacks),
            .bags = figure(200, 0),
            .weight = figure(150, 3),
            .rate = below(3) ? 1125 : 1987.65_d,
            .storage = storagePeriod(from, 3)};
}

Charges Clerk::charges()
{
    Charges charges{.mode = std::array{"CASH", "BANK", "CREDIT"}[below(3)]};
    if (!slips())
        charges.bank = any(chargeAccounts);
    while (below(3) > 0)
        charges.lines.push_back({any(chargeHeads), figure(900, 3)});
    return charges;
}

MedicineLine Clerk::medicineLine()
{
    return {any(lookups::medicines), figure(30, 1), figure(400, 2), figure(12, 1)};
}

} // namespace zovrek
