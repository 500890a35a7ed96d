#include "delivery/delivery_store.h"

#include "common/text.h"
#include "common/words.h"
#include "db/lookups.h"
#include "db/setup_row.h"

namespace zovrek {

namespace {

// The lines L of a WHR or of a delivery with their names. None may drop out: an edit stores what it loaded.
std::string namedLines(const std::string& table)
{
    return "SELECT L.*, I.ITEM_NAME, I.IR1, G.GRADE_NAME, S.STACK_NAME FROM " + table +
           " L LEFT JOIN ITEM_MASTER I ON I.ITEM_ID = L.ITEM_ID"
           " LEFT JOIN GRADE_MASTER G ON G.GRADE_ID = L.GRADE_ID"
           " LEFT JOIN STACK_MASTER S ON S.STACK_ID = L.STACK_ID ";
}

// What deposited and delivered lines have in common.
DeliveryLine readLine(Row row)
{
    const Field moisture = row["MOISTURE"];
    return {.item = {row["ITEM_ID"].integer(), row["ITEM_NAME"].text()},
            .grade = {row["GRADE_ID"].integer(), row["GRADE_NAME"].text()},
            .stack = {row["STACK_ID"].integer(), row["STACK_NAME"].text()},
            .rate = row["RATE"].decimal(),
            .delivered = {row["NOOFBAGS"].decimal(), row["TOTALWEIGHT"].decimal()},
            .stored = {row["DATE_FROM"].date(), row["DATE_TO"].date()},
            .remark = row["REMARKS"].text(),
            .block = row["BLOCK"].text(),
            .moisture = moisture.isNull() ? std::nullopt : std::optional{moisture.decimal()}};
}

// What the headers of a WHR and of a delivery have in common.
Delivery readHeader(Database& db, Row row)
{
    const Id party = row["PARTY_ID"].integer();
    return {.party = party == 0 ? ListEntry{} : lookups::parties.entry(db, party),
            .depositor = row["DEPOSITOR"].text(),
            .handoverTo = row["HANDOVERTO"].text(),
            .remark = row["REMARKS"].text(),
            .grossValue = row["GROSS_VALUE"].decimal(),
            .signature = row["PHOTO_LEN"].integer() > 0 ? row["PHOTO"].bytes() : QByteArray{}};
}

Value reference(const ListEntry& entry)
{
    return entry.id == 0 ? Value{} : Value{entry.id};
}

Columns headerColumns(const Delivery& delivery)
{
    Decimal rent;
    for (const DeliveryLine& line : delivery.lines)
        rent += *line.rent;
    return {{"PARTY_ID", delivery.party.id},
            {"EXIT_DATE", delivery.date},
            {"DEPOSITOR", trimBlanks(delivery.depositor)},
            {"HANDOVERTO", trimBlanks(delivery.handoverTo)},
            {"GROSS_VALUE", rent},
            {"GROSS_WORDS", AmountInWords(rent)},
            {"RENT_TOTAL", rent},
            {"LABOUR", delivery.charges.labour},
            {"CARTAGE", delivery.charges.cartage},
            {"FREIGHT", delivery.charges.freight},
            {"SUNDRAY", delivery.charges.sundry},
            {"ADVANCE", delivery.charges.advance},
            {"REMARKS", trimBlanks(delivery.remark)},
            {"TRUCK_NO4", "NEW"}};
}

Columns lineColumns(const DeliveryLine& line)
{
    return {{"ITEM_ID", reference(line.item)},
            {"GRADE_ID", reference(line.grade)},
            {"STACK_ID", reference(line.stack)},
            {"NOOFBAGS", line.delivered.bags},
            {"TOTALWEIGHT", line.delivered.weight},
            {"RATE", line.rate},
            {"TOTALVALUE", line.valueOf(line.delivered).rounded(0, Rounding::HalfUp)},
            {"REMARKS", trimBlanks(line.remark)},
            {"MOISTURE", line.moisture},
            {"DATE_FROM", line.stored.from},
            {"DATE_TO", line.stored.to},
            {"DISCOUNT", line.discount},
            {"RENT_RATE", line.rentRate},
            {"VALUE", line.rent},
            {"BLOCK", line.block},
            {"BAGS_WORDS", NumberInWords(line.delivered.bags)},
            {"WEIGHT_WORDS", NumberInWords(line.delivered.weight)},
            {"RATE_WORDS", AmountInWords(line.rate)},
            {"VALUE_WORDS", AmountInWords(*line.rent)}};
}

// An edit of the WHR may drop a line from which nothing has been delivered yet.
bool takesGoodsNeverDeposited(Database& db, Id delivery)
{
    return db.exists(R"(
        SELECT 1 FROM GOODS_EXIT_DETAIL L WHERE L.EXIT_ID = ? AND (L.NOOFBAGS <> 0 OR L.TOTALWEIGHT <> 0)
          AND NOT EXISTS (SELECT 1 FROM GOODS_DEPOSIT_DETAIL D
                          WHERE D.ALL_TRANSECTION = L.ALL_TRANSECTION AND D.ITEM_ID IS L.ITEM_ID
                            AND D.GRADE_ID IS L.GRADE_ID AND D.STACK_ID IS L.STACK_ID AND D.RATE IS L.RATE))",
                     delivery);
}

// Goods cannot leave before they came: the stock of the days between would be short.
bool precedesItsDeposit(Database& db, Id delivery)
{
    return db.exists(
        "SELECT 1 FROM GOODS_EXIT E JOIN GOODS_DEPOSIT D ON D.ALL_TRANSECTION = E.ALL_TRANSECTION"
        " WHERE E.EXIT_ID = ? AND E.EXIT_DATE < D.DEPOSIT_DATE",
        delivery);
}

bool isDated(const DeliveryLine& line)
{
    return line.stored.from.isValid() && line.stored.to.isValid();
}

} // namespace

DeliveryStore::DeliveryStore(Context& context) : context_(context), db_(context.db)
{
    const Record setup = readSetup(db_, "MIN_DAYS, FIRST_DAY");
    rules_ = {setup["MIN_DAYS"].decimal(), setup["FIRST_DAY"].textOr("No")};
}

Record DeliveryStore::deliverableWhr(Decimal whr) const
{
    const std::optional<Record> deposit =
        db_.first("SELECT * FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ? AND WHR_STATE = 'Yes'", whr);
    if (!deposit)
        throw Refusal(messages::whrNotFound);
    if ((*deposit)["LEAN_MARK"].text() == "LOCK")
        throw Refusal(messages::whrUnderLien);
    return *deposit;
}

Delivery DeliveryStore::propose(Decimal whr, QDate date) const
{
    const Record deposit = deliverableWhr(whr);
    Delivery delivery = readHeader(db_, deposit);
    delivery.number = nextNumber();
    delivery.date = date;
    delivery.whr = whr;
    delivery.lines = linesInStore(deposit["ALL_TRANSECTION"].integer(), date);
    return delivery;
}

std::vector<DeliveryLine> DeliveryStore::linesInStore(Id transaction, QDate date) const
{
    const std::string ofWhr = "WHERE L.ALL_TRANSECTION = ?";
    std::vector<DeliveryLine> lines;
    for (const Row row :
         db_.rows(namedLines("GOODS_DEPOSIT_DETAIL") + ofWhr + " ORDER BY L.DETAIL_ID", transaction)) {
        DeliveryLine& line = lines.emplace_back(readLine(row));
        line.left = line.delivered;
        line.stored.to = date;
        line.rentRate = row["IR1"].decimal();
    }
    // In the order in which the stock reports take them.
    for (const Row row :
         db_.rows(namedLines("GOODS_EXIT_DETAIL") + "JOIN GOODS_EXIT H ON H.EXIT_ID = L.EXIT_ID " + ofWhr +
                      " ORDER BY H.EXIT_DATE, L.EXIT_ID, L.EXIT_DETAIL_ID",
                  transaction))
        takeOffDelivered(lines, readLine(row));
    for (DeliveryLine& line : lines)
        line.delivered = {std::max<Decimal>(line.left->bags, 0), std::max<Decimal>(line.left->weight, 0)};
    return lines;
}

Decimal DeliveryStore::nextNumber() const
{
    Query highest{"SELECT EXIT_NUMBER FROM GOODS_EXIT"};
    if (context_.FStart == "YES")
        highest.add("WHERE TRUCK_NO4 = 'NEW'");
    return db_.number(highest.add("ORDER BY EXIT_NUMBER DESC LIMIT 1")) + 1;
}

Delivery DeliveryStore::load(Id key) const
{
    const Record header = db_.one("SELECT * FROM GOODS_EXIT WHERE EXIT_ID = ?", key);
    Delivery delivery = readHeader(db_, header);
    delivery.number = header["EXIT_NUMBER"].decimal();
    delivery.date = header["EXIT_DATE"].date();
    delivery.whr = header["RECEIPT_NO"].decimal();
    delivery.charges = {header["LABOUR"].decimal(), header["CARTAGE"].decimal(), header["FREIGHT"].decimal(),
                        header["SUNDRAY"].decimal(), header["ADVANCE"].decimal()};
    for (const Row row :
         db_.rows(namedLines("GOODS_EXIT_DETAIL") + "WHERE L.EXIT_ID = ? ORDER BY L.EXIT_DETAIL_ID", key)) {
        DeliveryLine& line = delivery.lines.emplace_back(readLine(row));
        line.rentRate = row["RENT_RATE"].decimal();
        line.discount = row["DISCOUNT"].decimal();
        if (!row["VALUE"].isNull())
            line.rent = row["VALUE"].decimal();
    }
    return delivery;
}

bool DeliveryStore::numberIsTaken(Decimal number) const
{
    return db_.exists("SELECT 1 FROM GOODS_EXIT WHERE EXIT_NUMBER = ?", number);
}

std::optional<Decimal> DeliveryStore::rentOf(const DeliveryLine& line, Id party) const
{
    if (!isDated(line))
        return std::nullopt;
    const bool onBags = db_.exists(
        "SELECT 1 FROM PARTY_MASTER WHERE PARTY_ID = ? AND RENT_TYPE = 'Quantity' COLLATE BINARY", party);
    return storageRent(rules_, line.stored, onBags ? line.delivered.bags : line.delivered.weight,
                       line.rentRate, line.discount);
}

Id DeliveryStore::save(std::optional<Id> key, Delivery delivery)
{
    if (delivery.party.id == 0)
        throw Refusal(messages::choiceIsMust);
    if (!delivery.date.isValid() || !std::ranges::all_of(delivery.lines, isDated))
        throw Refusal(messages::invalidDateRange);

    Transaction transaction{db_};
    for (DeliveryLine& line : delivery.lines)
        if (!line.rent)
            line.rent = rentOf(line, delivery.party.id);
    if (key)
        db_.update("GOODS_EXIT", headerColumns(delivery), "EXIT_ID", *key);
    else
        key = insertHeader(delivery);
    if (precedesItsDeposit(db_, *key))
        throw Refusal(messages::deliveryBeforeDeposit);
    writeLines(*key, delivery.lines);
    if (takesGoodsNeverDeposited(db_, *key))
        throw Refusal(messages::whrChanged);
    transaction.commit();
    return *key;
}

Id DeliveryStore::insertHeader(const Delivery& delivery)
{
    // The WHR may have been pledged, changed or deleted in another window since the delivery was proposed.
    const Record deposit = deliverableWhr(delivery.whr);
    if (deposit["PARTY_ID"].integer() != delivery.party.id)
        throw Refusal(messages::whrChanged);
    if (numberIsTaken(delivery.number))
        throw Refusal(messages::duplicateExitNumber);
    const Id key = db_.nextKey("GOODS_EXIT", "EXIT_ID");
    db_.insert("GOODS_EXIT",
               headerColumns(delivery) + Columns{{"EXIT_ID", key},
                                                 {"ALL_TRANSECTION", deposit["ALL_TRANSECTION"]},
                                                 {"EXIT_NUMBER", delivery.number},
                                                 {"RECEIPT_NO", delivery.whr}});
    return key;
}

void DeliveryStore::writeLines(Id key, const std::vector<DeliveryLine>& lines)
{
    const Record header =
        db_.one("SELECT ALL_TRANSECTION, EXIT_NUMBER, RECEIPT_NO FROM GOODS_EXIT WHERE EXIT_ID = ?", key);
    db_.run("DELETE FROM GOODS_EXIT_DETAIL WHERE EXIT_ID = ?", key);
    Id lineKey = db_.nextKey("GOODS_EXIT_DETAIL", "EXIT_DETAIL_ID");
    for (const DeliveryLine& line : lines)
        db_.insert("GOODS_EXIT_DETAIL",
                   lineColumns(line) + Columns{{"EXIT_DETAIL_ID", lineKey++},
                                               {"EXIT_ID", key},
                                               {"ALL_TRANSECTION", header["ALL_TRANSECTION"]},
                                               {"EXIT_NUMBER", header["EXIT_NUMBER"]},
                                               {"RECEIPT_NO", header["RECEIPT_NO"]}});
}

void DeliveryStore::remove(Id key)
{
    db_.run("DELETE FROM GOODS_EXIT WHERE EXIT_ID = ?", key);
}

} // namespace zovrek
