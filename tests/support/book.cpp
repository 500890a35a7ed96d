#include "support/book.h"

#include "common/words.h"
#include "db/open_database.h"
#include "db/setup_row.h"
#include "provision/provision.h"

#include <QFile>

namespace zovrek {

namespace {

Columns lineColumns(const StockLine& line, QDate from, QDate to)
{
    const Decimal value = (line.rate * line.weight).rounded(0, Rounding::HalfUp);
    return {{"ITEM_ID", line.item},
            {"GRADE_ID", line.grade},
            {"STACK_ID", line.stack},
            {"NOOFBAGS", line.bags},
            {"TOTALWEIGHT", line.weight},
            {"RATE", line.rate},
            {"TOTALVALUE", value},
            {"MOISTURE", 12},
            {"DATE_FROM", from},
            {"DATE_TO", to},
            {"BLOCK", ""},
            {"REMARKS", "SOUND"},
            {"BAGS_WORDS", NumberInWords(line.bags)},
            {"WEIGHT_WORDS", NumberInWords(line.weight)},
            {"RATE_WORDS", AmountInWords(line.rate)},
            {"VALUE_WORDS", AmountInWords(value)}};
}

} // namespace

void FakePlatform::start(Tool tool)
{
    if (!toolsInstalled)
        throw Error("File not found", ENOENT);
    started.push_back(tool);
}

BookTest::BookTest()
{
    provision(platform.folders(), platform.password, platform.clock.date());
    OpenDatabase(db, platform);
}

QStringList BookTest::select(const Query& query)
{
    const Rows rows = db.rows(query);
    QStringList lines;
    for (const Row row : rows) {
        QStringList values;
        for (int column = 0; column < std::ssize(rows.columns()); ++column)
            values << row[column].textOr("NULL");
        lines << values.join('|');
    }
    return lines;
}

Id BookTest::count(const std::string& tableAndCondition)
{
    return db.number("SELECT COUNT(*) FROM " + tableAndCondition).toInteger();
}

QString BookTest::logText(const QString& name) const
{
    QFile file{platform.folders().data + '/' + name};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
}

Id BookTest::damageAnIndexPage()
{
    const Id page = db.number("SELECT MAX(rootpage) FROM sqlite_master WHERE type = 'index'").toInteger();
    db.close();
    QFile file{platform.folders().database()};
    constexpr int pageSize = 4096;
    if (!file.open(QIODevice::ReadWrite) || file.size() < page * pageSize ||
        !file.seek((page - 1) * pageSize + 2000) || file.write(QByteArray(64, '\x5a')) != 64)
        throw Error("Cannot damage the database");
    file.close();
    OpenDatabase(db, platform);
    return page;
}

void BookTest::addMasters()
{
    Transaction transaction{db};
    db.runScript(R"(
        UPDATE ZOVREK_SETUP SET AUTHORITY = 'SHRI RAM WAREHOUSE', ADDRESS1 = 'Mandi Road', ADDRESS2 = 'Near Railway Crossing',
            CITY = 'Vidisha', TELEPHONE_NO1 = '07592-234567', LICENCE_NO = 'WH/114/2009', LICENCE_DATE = '2012-03-31';
        INSERT INTO VILLAGE_MASTER (VILLAGE_ID, VILLAGE_NAME) VALUES (1, 'Ram Nagar');
        INSERT INTO TAHSEEL_MASTER (TAHSEEL_ID, TAHSEEL_NAME) VALUES (1, 'Basoda');
        INSERT INTO CITY_MASTER (CITY_ID, CITY_NAME) VALUES (1, 'Vidisha');
        INSERT INTO UNIT_MASTER (UNIT_ID, UNIT_NAME) VALUES (1, 'QUINTAL');
        INSERT INTO GRADE_MASTER (GRADE_ID, GRADE_NAME) VALUES (1, 'A'), (2, 'B');
        INSERT INTO GODOWN_MASTER (GODOWN_ID, GODOWN_NAME) VALUES (1, 'G1'), (2, 'G2');
        INSERT INTO STACK_MASTER (STACK_ID, STACK_NAME, GODOWN_ID) VALUES (1, 'S1', 1), (2, 'S2', 1), (3, 'S3', 2);
        INSERT INTO ITEM_MASTER (ITEM_ID, ITEM_NAME, ITEM_RATE, IR1, UNIT_ID)
            VALUES (1, 'WHEAT', 1125, 2.5, 1), (2, 'GRAM', 2000, 3, 1);
        INSERT INTO PARTY_MASTER (PARTY_ID, PARTY_CODE, VILLAGE_ID, TAHSEEL_ID, CITY_ID, PARTY_NAME, FATHER_NAME, ADDRESS1,
                                  RENT_TYPE, "GROUP", STATUS)
            VALUES (1, 1, 1, 1, 1, 'RAM LAL', 'MOHAN LAL', 'Main Road', 'Quantity', 'Farmer', 'Active'),
                   (2, 2, 1, 1, 1, 'SHYAM TRADERS', '', 'Galla Mandi', 'Weight', 'Trader', 'Active');
    )");
    transaction.commit();
}

Id BookTest::addLedger(const QString& name, Id group, Decimal opening, const QString& side)
{
    const Id key = db.nextKey("LEDGER_MASTER", "LEDGER_ID");
    db.insert("LEDGER_MASTER", {{"LEDGER_ID", key},
                                {"LEDGER_NAME", name},
                                {"GROUP_ID", group},
                                {"LEDGER_OPENING", opening},
                                {"LEDGER_OPENING_TYPE", side}});
    return key;
}

Id BookTest::addDeposit(Decimal number, Id party, QDate date, const std::vector<StockLine>& lines,
                        const Columns& more)
{
    Transaction transaction{db};
    const Id key = db.nextKey("GOODS_DEPOSIT", "DEPOSIT_ID");
    const Id registered = db.nextKey("ALL_TRANS", "ALL_TRANSECTION");
    const Columns link{{"DEPOSIT_ID", key}, {"ALL_TRANSECTION", registered}, {"RECIEPT_NO", number}};
    db.insert("ALL_TRANS", {{"ALL_TRANSECTION", registered}, {"ALL_TRANSECTION_DSC", "Goods Deposit"}});
    db.insert("GOODS_DEPOSIT", link + Columns{{"PARTY_ID", party},
                                              {"DEPOSIT_DATE", date},
                                              {"DEPOSITOR", "GOPAL"},
                                              {"HANDOVERTO", "SELF"},
                                              {"HOLOGRAM_NO", number.text()},
                                              {"LEAN_MARK", "UNLOCK"},
                                              {"WHR_STATE", "Yes"},
                                              {"WHR_NEW", "NEW"}});
    for (const StockLine& line : lines)
        db.insert("GOODS_DEPOSIT_DETAIL", link + lineColumns(line, date, date.addMonths(1).addDays(-1)));
    const Decimal gross =
        db.number("SELECT DSUM(TOTALVALUE) FROM GOODS_DEPOSIT_DETAIL WHERE DEPOSIT_ID = ?", key);
    db.update("GOODS_DEPOSIT", Columns{{"GROSS_VALUE", gross}, {"GROSS_WORDS", AmountInWords(gross)}} + more,
              "DEPOSIT_ID", key);
    transaction.commit();
    return registered;
}

Id BookTest::addDelivery(Decimal number, Decimal whr, QDate date, const std::vector<StockLine>& lines)
{
    Transaction transaction{db};
    const Record deposit = db.one("SELECT * FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ?", whr);
    const Id key = db.nextKey("GOODS_EXIT", "EXIT_ID");
    const Columns link{{"EXIT_ID", key},
                       {"ALL_TRANSECTION", deposit["ALL_TRANSECTION"]},
                       {"EXIT_NUMBER", number},
                       {"RECEIPT_NO", whr}};
    Decimal rent;
    for (const StockLine& line : lines)
        rent += line.rent;
    db.insert("GOODS_EXIT", link + Columns{{"PARTY_ID", deposit["PARTY_ID"]},
                                           {"EXIT_DATE", date},
                                           {"DEPOSITOR", "GOPAL"},
                                           {"HANDOVERTO", "SELF"},
                                           {"GROSS_VALUE", rent},
                                           {"RENT_TOTAL", rent},
                                           {"TRUCK_NO4", "NEW"}});
    for (const StockLine& line : lines)
        db.insert("GOODS_EXIT_DETAIL", link + lineColumns(line, deposit["DEPOSIT_DATE"].date(), date) +
                                           Columns{{"VALUE", line.rent}});
    transaction.commit();
    return key;
}

StoreTest::StoreTest()
{
    context.stamp = platform.readStamp();
    readRunSettings(context);
}

} // namespace zovrek
