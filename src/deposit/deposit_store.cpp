#include "deposit/deposit_store.h"

#include "common/text.h"
#include "common/words.h"
#include "db/setup_row.h"

namespace zovrek {

namespace {

Refusal othersRestOnIt()
{
    return Refusal({InUse{}.description(), "SYS Error 1003", Icon::Critical});
}

void refuseFaults(const Deposit& deposit)
{
    if (deposit.header.party.id == 0)
        throw Refusal(messages::noDepositor);
    for (const GoodsLine& line : deposit.lines)
        if (const std::optional<LineFault> fault = faultOf(line))
            throw Refusal(messageOf(*fault));
    if (lacksAccount(deposit.charges))
        throw Refusal(messages::choiceIsMust);
}

struct Quantity {
    Decimal bags;
    Decimal weight;
};

// What the lines hold of the goods that a delivery row names.
Quantity heldOf(Row delivered, const std::vector<GoodsLine>& lines)
{
    Quantity held;
    for (const GoodsLine& line : lines) {
        if (line.item.id == delivered["ITEM_ID"].integer() &&
            line.grade.id == delivered["GRADE_ID"].integer() &&
            line.stack.id == delivered["STACK_ID"].integer() && line.rate == delivered["RATE"].decimal()) {
            held.bags += line.bags;
            held.weight += line.weight;
        }
    }
    return held;
}

} // namespace

Columns DepositStore::Keys::columns() const
{
    return {{"DEPOSIT_ID", deposit}, {"ALL_TRANSECTION", transaction}, {"RECIEPT_NO", number}};
}

Decimal DepositStore::nextNumber()
{
    Query highest{"SELECT MAX(RECIEPT_NO) FROM GOODS_DEPOSIT WHERE WHR_STATE = ?", kind_.whrState};
    if (!kind_.numberFollowsFStart || context_.FStart == "YES")
        highest.add("AND WHR_NEW = ?", kind_.whrNew);
    const Decimal last = db_.number(highest);
    return last > 0 ? last + kind_.numberStep : kind_.firstNumber;
}

bool DepositStore::numberUsed(Decimal number)
{
    return db_.exists("SELECT 1 FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ?", number);
}

bool DepositStore::hologramUsed(const QString& hologram)
{
    return db_.exists("SELECT 1 FROM GOODS_DEPOSIT WHERE HOLOGRAM_NO = ?", hologram);
}

int DepositStore::MinMonths()
{
    return static_cast<int>(
        readSetup(db_, "MIN_MONTHS")[0].decimalOr(1).rounded(0, Rounding::HalfEven).toInteger());
}

Decimal DepositStore::itemRate(Id item)
{
    return db_.number("SELECT ITEM_RATE FROM ITEM_MASTER WHERE ITEM_ID = ?", item);
}

Record DepositStore::storedHeader(Id transaction, const std::string& columns)
{
    return db_.one("SELECT " + columns +
                       " FROM GOODS_DEPOSIT WHERE ALL_TRANSECTION = ? AND WHR_STATE = ? AND WHR_NEW = ?",
                   transaction, kind_.whrState, kind_.whrNew);
}

Deposit DepositStore::load(Id transaction)
{
    const Record row = storedHeader(transaction, "*");
    return {.header = {.number = row["RECIEPT_NO"].decimal(),
                       .date = row["DEPOSIT_DATE"].date(),
                       .party = lookups::parties.entry(db_, row["PARTY_ID"].integer()),
                       .hologram = row["HOLOGRAM_NO"].textOr(" "),
                       .mark = row["WHR_ID_MARK"].textOr(" "),
                       .depositor = row["DEPOSITOR"].text(),
                       .handoverTo = row["HANDOVERTO"].text(),
                       .owner = row["OWNER"].text(),
                       .truck = row["TRUCK_NO1"].text(),
                       .advance = row["ADVANCE"].decimal(),
                       .grossValue = row["GROSS_VALUE"].decimal()},
            .lines = loadLines(transaction),
            .charges = loadCharges(transaction),
            .signature = row["PHOTO"].bytes().left(row["PHOTO_LEN"].integer())};
}

std::vector<GoodsLine> DepositStore::loadLines(Id transaction)
{
    const Rows rows =
        db_.rows("SELECT L.*, I.ITEM_NAME, G.GRADE_NAME, S.STACK_NAME FROM GOODS_DEPOSIT_DETAIL L"
                 " JOIN ITEM_MASTER I ON I.ITEM_ID = L.ITEM_ID"
                 " JOIN GRADE_MASTER G ON G.GRADE_ID = L.GRADE_ID"
                 " JOIN STACK_MASTER S ON S.STACK_ID = L.STACK_ID"
                 " WHERE L.ALL_TRANSECTION = ? ORDER BY L.DETAIL_ID",
                 transaction);
    std::vector<GoodsLine> lines;
    for (const Row row : rows)
        lines.push_back({.item = {row["ITEM_ID"].integer(), row["ITEM_NAME"].text()},
                         .grade = {row["GRADE_ID"].integer(), row["GRADE_NAME"].text()},
                         .stack = {row["STACK_ID"].integer(), row["STACK_NAME"].text()},
                         .bags = row["NOOFBAGS"].decimal(),
                         .weight = row["TOTALWEIGHT"].decimal(),
                         .rate = row["RATE"].decimal(),
                         .moisture = row["MOISTURE"].decimal(),
                         .block = row["BLOCK"].text(),
                         .storage = {row["DATE_FROM"].date(), row["DATE_TO"].date()},
                         .remark = row["REMARKS"].text(),
                         .value = row["TOTALVALUE"].decimal()});
    return lines;
}

Charges DepositStore::loadCharges(Id transaction)
{
    const Rows rows = db_.rows("SELECT C.LEDGER_ID, H.LEDGER_NAME, C.AMOUNT, C.PAYMENT_MODE, C.BANK_ID,"
                               " C.DD_CH_NO, C.DD_CH_DATE FROM GOODS_DEPOSIT_CHARGES C"
                               " JOIN LEDGER_MASTER H ON H.LEDGER_ID = C.LEDGER_ID"
                               " WHERE C.ALL_TRANSECTION = ? ORDER BY C.CHARGE_ID",
                               transaction);
    if (rows.empty())
        return {};
    const Row first = rows[0];
    Charges charges{.lines = chargeLines(rows),
                    .mode = first["PAYMENT_MODE"].textOr("CASH"),
                    .chequeNo = first["DD_CH_NO"].text(),
                    .chequeDate =
                        first["DD_CH_DATE"].isNull() ? context_.today() : first["DD_CH_DATE"].date()};
    if (!first["BANK_ID"].isNull())
        charges.bank = chargeAccounts.entry(db_, first["BANK_ID"].integer());
    return charges;
}

Id DepositStore::save(std::optional<Id> transaction, const Deposit& deposit)
{
    refuseFaults(deposit);
    Transaction whole{db_};
    const Keys keys = transaction ? rewriteHeader(*transaction, deposit) : insertHeader(deposit);
    for (const GoodsLine& line : deposit.lines)
        writeLine(keys, line);
    writeCharges(keys, deposit);
    whole.commit();
    return keys.transaction;
}

DepositStore::Keys DepositStore::insertHeader(const Deposit& deposit)
{
    const Decimal number = deposit.header.number;
    // The search takes 0 for "none", so such a WHR could never be loaded again.
    if (number <= 0)
        throw Refusal(messages::noReceiptNumber);
    if (numberUsed(number))
        throw Refusal(messages::duplicateReceiptNumber);
    const Keys keys{db_.nextKey("GOODS_DEPOSIT", "DEPOSIT_ID"), journal_.registerTransaction("Goods Deposit"),
                    number};
    db_.insert("GOODS_DEPOSIT", keys.columns() + Columns{{"LEAN_MARK", "UNLOCK"}} + headerColumns(deposit));
    return keys;
}

// Also takes out the lines, the charges and their posting, which are then written anew.
DepositStore::Keys DepositStore::rewriteHeader(Id transaction, const Deposit& deposit)
{
    const Record stored = storedHeader(transaction, "DEPOSIT_ID, RECIEPT_NO, PARTY_ID");
    const bool borrowerChanges =
        stored["PARTY_ID"].integer() != deposit.header.party.id &&
        db_.exists("SELECT 1 FROM LOAN_DETAILS WHERE ALL_TRANSECTION = ?", transaction);
    if (borrowerChanges || undercutsDeliveries(transaction, deposit.lines))
        throw othersRestOnIt();
    // Goods cannot have left before they came.
    if (db_.exists("SELECT 1 FROM GOODS_EXIT WHERE ALL_TRANSECTION = ? AND EXIT_DATE < ?", transaction,
                   deposit.header.date))
        throw Refusal(messages::depositAfterDelivery);
    const Keys keys{stored["DEPOSIT_ID"].integer(), transaction, stored["RECIEPT_NO"].decimal()};
    db_.update("GOODS_DEPOSIT", headerColumns(deposit), "DEPOSIT_ID", keys.deposit);
    db_.run("DELETE FROM GOODS_DEPOSIT_DETAIL WHERE ALL_TRANSECTION = ?", transaction);
    db_.run("DELETE FROM GOODS_DEPOSIT_CHARGES WHERE ALL_TRANSECTION = ?", transaction);
    journal_.remove(transaction, VoucherKind::DepositCharges);
    return keys;
}

// Deliveries find their goods by item, grade, stack and rate. Goods that have gained weight in store may have
// gone out heavier than they came in, so only an edit that lowers a figure can be at fault.
bool DepositStore::undercutsDeliveries(Id transaction, const std::vector<GoodsLine>& lines)
{
    const Rows deliveries = db_.rows(
        "SELECT ITEM_ID, GRADE_ID, STACK_ID, RATE, DSUM(NOOFBAGS) AS BAGS, DSUM(TOTALWEIGHT) AS WEIGHT"
        " FROM GOODS_EXIT_DETAIL WHERE ALL_TRANSECTION = ? GROUP BY ITEM_ID, GRADE_ID, STACK_ID, RATE",
        transaction);
    const std::vector<GoodsLine> storedLines = loadLines(transaction);
    for (const Row delivered : deliveries) {
        const Quantity before = heldOf(delivered, storedLines), after = heldOf(delivered, lines);
        if (after.bags < std::min(before.bags, delivered["BAGS"].decimal()) ||
            after.weight < std::min(before.weight, delivered["WEIGHT"].decimal()))
            return true;
    }
    return false;
}

Columns DepositStore::headerColumns(const Deposit& deposit)
{
    const DepositHeader& header = deposit.header;
    Decimal gross;
    for (const GoodsLine& line : deposit.lines)
        gross += lineValue(kind_, line.rate, line.weight);
    Columns columns{{"PARTY_ID", header.party.id},   {"DEPOSIT_DATE", header.date},
                    {"DEPOSITOR", header.depositor}, {"HANDOVERTO", header.handoverTo},
                    {"GROSS_VALUE", gross},          {"GROSS_WORDS", AmountInWords(gross)},
                    {"OWNER", header.owner},         {"TRUCK_NO1", header.truck},
                    {"ADVANCE", header.advance},     {"HOLOGRAM_NO", header.hologram},
                    {"WHR_ID_MARK", header.mark},    {"WHR_NEW", kind_.whrNew},
                    {"WHR_STATE", kind_.whrState}};
    if (kind_.writesStackKey)
        columns.emplace_back("KEY_NO1", stackKey(deposit.lines));
    if (!deposit.signature.isEmpty()) {
        columns.emplace_back("PHOTO", deposit.signature);
        columns.emplace_back("PHOTO_LEN", deposit.signature.size());
    }
    return columns;
}

// Where the goods lie: " S1 S2/B3".
QString DepositStore::stackKey(const std::vector<GoodsLine>& lines)
{
    QString key = "";
    for (const GoodsLine& line : lines) {
        key += ' ' + trimBlanks(lookups::stacks.entry(db_, line.stack.id).text);
        if (!line.block.isEmpty())
            key += '/' + line.block;
    }
    return key;
}

void DepositStore::writeLine(const Keys& keys, const GoodsLine& line)
{
    const Decimal value = lineValue(kind_, line.rate, line.weight);
    db_.insert("GOODS_DEPOSIT_DETAIL",
               keys.columns() + Columns{{"DETAIL_ID", db_.nextKey("GOODS_DEPOSIT_DETAIL", "DETAIL_ID")},
                                        {"ITEM_ID", line.item.id},
                                        {"GRADE_ID", line.grade.id},
                                        {"STACK_ID", line.stack.id},
                                        {"NOOFBAGS", line.bags},
                                        {"TOTALWEIGHT", line.weight},
                                        {"RATE", line.rate},
                                        {"TOTALVALUE", value},
                                        {"REMARKS", line.remark},
                                        {"MOISTURE", line.moisture},
                                        {"DATE_FROM", line.storage.from},
                                        {"DATE_TO", line.storage.to},
                                        {"BLOCK", line.block},
                                        {"BAGS_WORDS", NumberInWords(line.bags)},
                                        {"WEIGHT_WORDS", NumberInWords(line.weight)},
                                        {"RATE_WORDS", AmountInWords(line.rate)},
                                        {"VALUE_WORDS", AmountInWords(value)}});
}

void DepositStore::writeCharges(const Keys& keys, const Deposit& deposit)
{
    const DepositHeader& header = deposit.header;
    const Charges& charges = deposit.charges;
    for (const Charge& line : charges.lines)
        db_.insert("GOODS_DEPOSIT_CHARGES",
                   keys.columns() + Columns{{"CHARGE_ID", db_.nextKey("GOODS_DEPOSIT_CHARGES", "CHARGE_ID")},
                                            {"PARTY_ID", header.party.id},
                                            {"CHARGE_DATE", header.date},
                                            {"LEDGER_ID", line.head.id},
                                            {"AMOUNT", line.booked()},
                                            {"BANK_ID", charges.account()},
                                            {"PAYMENT_MODE", charges.mode},
                                            {"DD_CH_NO", charges.chequeNo},
                                            {"DD_CH_DATE", charges.chequeDate}});
    postCharges(context_,
                {VoucherKind::DepositCharges, keys.transaction, keys.number, header.date, header.party.id,
                 "At Deposit", kind_.linesNameParty},
                charges);
}

// The database itself refuses while a delivery, a transfer, a lien or a loan names the deposit.
void DepositStore::remove(Id transaction)
{
    Transaction whole{db_};
    if (storedHeader(transaction, "LEAN_MARK = 'LOCK'")[0].integer() != 0)
        throw InUse{};
    db_.run("DELETE FROM GOODS_DEPOSIT WHERE ALL_TRANSECTION = ?", transaction);
    // A posting that stays must keep its transaction number from being given again.
    if (!kind_.deleteKeepsPosting) {
        journal_.remove(transaction, VoucherKind::DepositCharges);
        journal_.unregisterTransaction(transaction);
    }
    whole.commit();
}

Rows DepositStore::whrRows(Id transaction)
{
    // Where two tables share a column name, the later one's column goes by a name of its own.
    return db_.rows(
        "SELECT D.*, L.*, L.REMARKS AS LINE_REMARKS, I.ITEM_NAME, G.GRADE_NAME, P.*, K.STACK_NAME,"
        " W.GODOWN_NAME, C.CITY_NAME, T.TAHSEEL_NAME, V.VILLAGE_NAME, S.AUTHORITY, S.AUTHORITY1,"
        " S.ADDRESS1 AS FIRM_ADDRESS1, S.ADDRESS2 AS FIRM_ADDRESS2, S.CITY, S.TELEPHONE_NO1,"
        " S.LICENCE_NO, S.LICENCE_DATE, S.RENT_RS, S.REMARK1"
        " FROM ZOVREK_SETUP S, GOODS_DEPOSIT D"
        " JOIN GOODS_DEPOSIT_DETAIL L ON L.DEPOSIT_ID = D.DEPOSIT_ID"
        " JOIN ITEM_MASTER I ON I.ITEM_ID = L.ITEM_ID"
        " JOIN GRADE_MASTER G ON G.GRADE_ID = L.GRADE_ID"
        " JOIN STACK_MASTER K ON K.STACK_ID = L.STACK_ID"
        " JOIN PARTY_MASTER P ON P.PARTY_ID = D.PARTY_ID"
        " LEFT JOIN GODOWN_MASTER W ON W.GODOWN_ID = K.GODOWN_ID"
        " LEFT JOIN CITY_MASTER C ON C.CITY_ID = P.CITY_ID"
        " LEFT JOIN TAHSEEL_MASTER T ON T.TAHSEEL_ID = P.TAHSEEL_ID"
        " LEFT JOIN VILLAGE_MASTER V ON V.VILLAGE_ID = P.VILLAGE_ID"
        " WHERE D.ALL_TRANSECTION = ? ORDER BY L.DETAIL_ID",
        transaction);
}

} // namespace zovrek
