#include "stockreports/movement_store.h"

namespace zovrek {

namespace {

// Deposits or deliveries. In SQL the header is h and the line l.
struct Documents {
    std::string table;
    std::string key;
    std::string date;
    std::string lineKey;
    std::string receiptNo;
    std::string deliveryNoAndRent;
    std::string encumbrance;

    // CROSS JOIN keeps the headers outermost, so that the indexes give the order and nothing is sorted.
    std::string withLines() const
    {
        return table + " h CROSS JOIN " + table + "_DETAIL l ON l." + key + " = h." + key;
    }
};

const Documents deposits{
    .table = "GOODS_DEPOSIT",
    .key = "DEPOSIT_ID",
    .date = "h.DEPOSIT_DATE",
    .lineKey = "l.DETAIL_ID",
    .receiptNo = "h.RECIEPT_NO",
    .deliveryNoAndRent = "NULL, NULL",
    .encumbrance = "h.BANK_NAME, h.LEAN_DATE, h.RELEASE_ORDER_NO, h.WH_TRANSFERRED_TO, h.TRANSFER_DATE",
};

const Documents deliveries{
    .table = "GOODS_EXIT",
    .key = "EXIT_ID",
    .date = "h.EXIT_DATE",
    .lineKey = "l.EXIT_DETAIL_ID",
    .receiptNo = "l.RECEIPT_NO",
    .deliveryNoAndRent = "h.EXIT_NUMBER, l.VALUE",
    .encumbrance = "NULL, NULL, NULL, NULL, NULL",
};

// The columns of linesOf().
enum Column {
    Document,
    Date,
    Party,
    ReceiptNo,
    DeliveryNo,
    Rent,
    Whr,
    Item,
    Grade,
    Stack,
    Bags,
    Weight,
    Rate,
    GoodsValue,
    Block,
    Depositor,
    Bank,
    LienDate,
    ReleaseOrder,
    TransferredTo,
    TransferDate,
};

Query linesOf(const Documents& documents, const Query& dates, bool particulars)
{
    Query query{"SELECT h." + documents.key + ", " + documents.date + ", h.PARTY_ID, " + documents.receiptNo +
                ", " + documents.deliveryNoAndRent +
                ", l.ALL_TRANSECTION, l.ITEM_ID, l.GRADE_ID, l.STACK_ID, l.NOOFBAGS, l.TOTALWEIGHT, l.RATE,"
                " l.TOTALVALUE, l.BLOCK"};
    if (particulars)
        query.add(", h.DEPOSITOR, " + documents.encumbrance);
    query.add("FROM " + documents.withLines() + " WHERE " + documents.date + dates.sql);
    query.values = dates.values;
    return query.add("ORDER BY " + documents.date + ", h." + documents.key + ", " + documents.lineKey);
}

std::shared_ptr<const Encumbrance> encumbranceOf(const Statement& row)
{
    for (int column = Bank; column <= TransferDate; ++column)
        if (!row[column].view().empty())
            return std::make_shared<Encumbrance>(
                Encumbrance{row[Bank].text(), row[LienDate].date(), row[ReleaseOrder].text(),
                            row[TransferredTo].text(), row[TransferDate].date()});
    return nullptr;
}

void readHeader(const Statement& row, bool particulars, MovedLine& line)
{
    line.date = row[Date].date();
    line.party = row[Party].integer();
    line.deliveryNo = row[DeliveryNo].decimal();
    if (particulars) {
        line.depositor = row[Depositor].text();
        line.encumbrance = encumbranceOf(row);
    }
}

void readLine(const Statement& row, MovedLine& line)
{
    line.goods = {row[Bags].decimal(), row[Weight].decimal(), row[Rate].decimal(), row[GoodsValue].decimal()};
    line.lot = {row[Whr].integer(), row[Item].integer(), row[Grade].integer(), row[Stack].integer(),
                line.goods.rate};
    line.receiptNo = row[ReceiptNo].decimal();
    line.block = row[Block].text();
    line.rent = row[Rent].decimal();
}

struct Pass {
    const Documents& documents;
    Query dates;
    void (Movements::*add)(const MovedLine&);
    QString status;
    bool needsParty = true;
};

void runPass(Database& db, const Pass& pass, bool particulars, const BuildProgress& progress,
             Movements& movements)
{
    const Documents& documents = pass.documents;
    Query count = pass.dates;
    count.sql.insert(0, "SELECT COUNT(*) FROM " + documents.table + " h WHERE " + documents.date);
    BuildStep step{progress, pass.status, db.number(count).toInteger()};

    MovedLine line;
    std::optional<Id> document;
    for (Statement row = db.prepare(linesOf(documents, pass.dates, particulars)); row.next();) {
        if (const Id key = row[Document].integer(); key != document) {
            document = key;
            readHeader(row, particulars, line);
            step.advance();
        }
        readLine(row, line);
        if (line.lot.item != 0 && line.lot.stack != 0 && (line.party != 0 || !pass.needsParty))
            (movements.*pass.add)(line);
    }
}

std::map<QDate, Decimal> valuesUpTo(Database& db, const Documents& documents, QDate last)
{
    std::map<QDate, Decimal> values;
    for (const Row day : db.rows("SELECT " + documents.date + ", DSUM(l.TOTALVALUE) FROM " +
                                     documents.withLines() + " WHERE " + documents.date + " <= ? GROUP BY 1",
                                 last))
        values[day[0].date()] = day[1].decimal();
    return values;
}

} // namespace

Movements readMovements(Database& db, Period period, MovementRules rules, bool particulars,
                        const BuildProgress& progress)
{
    const Query within{" BETWEEN ? AND ?", period.from, period.to}, before{" < ?", period.from};
    Movements movements{rules};
    for (const Pass& pass : {
             Pass{deposits, within, &Movements::addDeposit, calculatingDeposits},
             Pass{deliveries, within, &Movements::addDelivery, calculatingDeliveries},
             Pass{deposits, before, &Movements::addEarlierDeposit, calculatingOpenings},
             Pass{deliveries, before, &Movements::addEarlierDelivery, calculatingOpenings, false},
         })
        runPass(db, pass, particulars, progress, movements);
    movements.finish();
    return movements;
}

void readCharges(Database& db, Movements& movements)
{
    // Of several sums of one kind the latest stands, and the date is that of the last sum written.
    Statement sum = db.prepare(R"(
        SELECT c.ALL_TRANSECTION, IFNULL(d.CHARGE_TYPE = 'MISC CHARGES', 0), c.CHARGE_DATE, DSUM(c.AMOUNT)
        FROM GOODS_DEPOSIT_CHARGES c LEFT JOIN CHARGE_DETAILS d ON d.CHARGE_TYPE_ID = c.CHARGE_TYPE_ID
        WHERE d.CHARGE_TYPE IS NULL OR d.CHARGE_TYPE IN ('WH CHARGES', 'MISC CHARGES')
        GROUP BY 1, 2, 3 ORDER BY 1, 2, 3)");
    while (sum.next()) {
        Movement* row = movements.firstRowOf(sum[0].integer());
        if (const Decimal amount = sum[3].decimal(); row && amount > 0) {
            (sum[1].integer() != 0 ? row->miscCharges : row->warehouseCharges) = amount;
            row->paymentDate = sum[2].date();
        }
    }
}

std::map<QDate, Decimal> depositValuesUpTo(Database& db, QDate last)
{
    return valuesUpTo(db, deposits, last);
}

std::map<QDate, Decimal> deliveryValuesUpTo(Database& db, QDate last)
{
    return valuesUpTo(db, deliveries, last);
}

} // namespace zovrek
