#include "deposit/deposit_store.h"

#include "platform/files.h"
#include "printing/ui/report.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class DepositRecords : public StoreTest {
protected:
    DepositRecords() { addMasters(); }

    static GoodsLine wheat(Decimal bags, Decimal weight, Decimal rate = 1125)
    {
        return {{1}, {1}, {1}, bags, weight, rate, 12, "", {{2010, 6, 18}, {2010, 9, 17}}};
    }

    Deposit deposit(Decimal number, std::vector<GoodsLine> lines = {wheat(50, 40.5_d)}) const
    {
        return {.header = {.number = number, .date = {2010, 6, 18}, .party = {2}, .hologram = number.text()},
                .lines = std::move(lines),
                .charges = {.lines = {{{hamali}, 50}}, .mode = "CASH"}};
    }

    // Everything that a save or a delete writes.
    QStringList books()
    {
        QStringList rows;
        for (const std::string table : {"ALL_TRANS", "GOODS_DEPOSIT", "GOODS_DEPOSIT_DETAIL",
                                        "GOODS_DEPOSIT_CHARGES", "TRANSECTION_MASTER"})
            rows << select("SELECT * FROM " + table);
        return rows;
    }

    void expectRefused(const QString& text, const std::function<void()>& work)
    {
        const QStringList before = books();
        EXPECT_THAT(work, testing::Throws<Error>(testing::Property(&Error::description, Says(text))));
        EXPECT_EQ(books(), before);
    }

    const Id hamali = addLedger("HAMALI", 26);
    DepositStore regular{context, regularDeposit};
};

TEST_F(DepositRecords, TheKindsDifferInMarksRoundingPostingAndDelete)
{
    struct Case {
        const DepositKind& kind;
        const char* stored;
        Id lineSubId;
        int journalRowsLeft;
    };
    for (const Case& test : {Case{regularDeposit, "1|Yes|NEW|UNLOCK|13| S1|Fifty only", hamali, 0},
                             Case{openingDeposit, "1.1|Yes|Old|UNLOCK|13|NULL|Fifty only", hamali, 0},
                             Case{temporaryDeposit, "10000001|No|NEW|UNLOCK|12|NULL|Fifty only", 2, 2}}) {
        DepositStore store{context, test.kind};
        const Id key = store.save({}, deposit(store.nextNumber(), {wheat(50, 5, 2.5_d)}));
        EXPECT_EQ(
            select("SELECT D.RECIEPT_NO, WHR_STATE, WHR_NEW, LEAN_MARK, GROSS_VALUE, KEY_NO1, BAGS_WORDS"
                   " FROM GOODS_DEPOSIT D JOIN GOODS_DEPOSIT_DETAIL USING (DEPOSIT_ID)")
                .join("")
                .simplified(),
            test.stored);
        EXPECT_EQ(db.number("SELECT SUB_ID FROM TRANSECTION_MASTER WHERE CREDIT > 0"), test.lineSubId);
        store.remove(key);
        EXPECT_EQ(count("GOODS_DEPOSIT") + count("GOODS_DEPOSIT_DETAIL") + count("GOODS_DEPOSIT_CHARGES"), 0);
        EXPECT_EQ(count("TRANSECTION_MASTER"), test.journalRowsLeft);
        EXPECT_EQ(count("ALL_TRANS"), test.journalRowsLeft / 2);
    }
}

TEST_F(DepositRecords, EachKindHasItsOwnSeries)
{
    DepositStore temporary{context, temporaryDeposit}, opening{context, openingDeposit};
    regular.save({}, deposit(57));
    temporary.save({}, deposit(10'000'007));
    opening.save({}, deposit(100.5_d));
    EXPECT_EQ(regular.nextNumber(), 58);
    EXPECT_EQ(temporary.nextNumber(), 10'000'008);
    EXPECT_EQ(opening.nextNumber(), 101.6_d);
    context.FStart = "Yes";
    EXPECT_EQ(regular.nextNumber(), 101.5_d);
}

TEST_F(DepositRecords, ASaveThatIsRefusedOrFailsWritesNothing)
{
    const Id key = regular.save({}, deposit(1));
    const std::vector<std::pair<QString, std::function<void(Deposit&)>>> faults{
        {"not selected any Depositor", [](Deposit& entry) { entry.header.party = {}; }},
        {"Improper Selection", [](Deposit& entry) { entry.lines[0].grade = {}; }},
        {"Invalid Date Range", [](Deposit& entry) { entry.lines[0].storage.to = {}; }},
        {"Choice is Must", [](Deposit& entry) { entry.charges.mode = "BANK"; }},
        {"negative", [](Deposit& entry) { entry.charges.lines[0].amount = -5; }},
        {"", [](Deposit& entry) { entry.charges.lines[0].head = {999}; }}};
    for (const auto& [message, spoil] : faults) {
        Deposit entry = deposit(2);
        spoil(entry);
        expectRefused(message, [&] { regular.save({}, entry); });
        expectRefused(message, [&] { regular.save(key, entry); });
    }
    expectRefused("Please Enter Receipt No.", [&] { regular.save({}, deposit(0)); });
    expectRefused("Duplicate Receipt Number",
                  [&] { DepositStore(context, openingDeposit).save({}, deposit(1)); });
}

TEST_F(DepositRecords, DeliveredGoodsCannotBeEditedBackIntoTheStore)
{
    const Id key = regular.save({}, deposit(1));
    addDelivery(1, 1, {2010, 7, 1}, {{.bags = 30, .weight = 24, .rate = 1125}});
    GoodsLine moved = wheat(50, 40.5_d);
    moved.stack = {2};
    for (const GoodsLine& line : {wheat(50, 40.5_d, 1200), moved, wheat(29, 40.5_d), wheat(50, 23.9_d)})
        expectRefused("Shared Information", [&] { regular.save(key, deposit(1, {line})); });
    EXPECT_THROW(regular.remove(key), InUse);

    regular.save(key, deposit(1, {wheat(45, 40.5_d)}));
    regular.save(key, deposit(1, {wheat(20, 14), moved, wheat(10, 10)}));
    EXPECT_EQ(regular.load(key).lines.size(), 3);

    // Goods that went out heavier than they came in do not lock the WHR.
    addDelivery(2, 1, {2010, 7, 2}, {{.weight = 1, .rate = 1125}});
    EXPECT_NO_THROW(regular.save(key, regular.load(key)));
}

TEST_F(DepositRecords, AnEditCannotDateAWhrAfterItsFirstDelivery)
{
    const Id key = regular.save({}, deposit(1));
    addDelivery(1, 1, {2010, 7, 1}, {});
    addDelivery(2, 1, {2010, 6, 25}, {});
    Deposit moved = deposit(1);
    moved.header.date = {2010, 6, 26};
    expectRefused("Deposit Date is after the first Delivery Date...", [&] { regular.save(key, moved); });
    moved.header.date = {2010, 6, 25};
    regular.save(key, moved);
    EXPECT_EQ(regular.load(key).header.date, QDate(2010, 6, 25));
}

TEST_F(DepositRecords, APledgedWhrCanBeEditedButNotDeletedAndALoanKeepsItsParty)
{
    Deposit entry = deposit(1);
    entry.signature = "signature";
    const Id key = regular.save({}, entry);
    db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'LOCK', BANK_NAME = 'SBI'");
    expectRefused("Shared Information", [&] { regular.remove(key); });

    Deposit edited = deposit(9);
    edited.header.party = {1};
    edited.charges.mode = "CREDIT";
    regular.save(key, edited);
    EXPECT_THAT(
        select("SELECT D.RECIEPT_NO, C.RECIEPT_NO, C.PARTY_ID, BANK_ID, LEAN_MARK, BANK_NAME, PHOTO_LEN"
               " FROM GOODS_DEPOSIT D JOIN GOODS_DEPOSIT_CHARGES C USING (DEPOSIT_ID)"),
        ElementsAre("1|1|1|NULL|LOCK|SBI|9"));
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);

    db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'UNLOCK'");
    db.insert("LOAN_DETAILS", {{"LOAN_ID", 1}, {"ALL_TRANSECTION", key}, {"PARTY_ID", 1}});
    expectRefused("Shared Information", [&] { regular.save(key, deposit(1)); });
    EXPECT_THROW(regular.remove(key), InUse);
}

TEST_F(DepositRecords, ALargeWhrFitsOnePageAndNeedsNoVillage)
{
    db.runScript("UPDATE ZOVREK_SETUP SET AUTHORITY1 = 'श्री राम वेयरहाउस', RENT_RS = 3.5,"
                 " REMARK1 = 'Goods are insured against fire and theft.';"
                 "UPDATE PARTY_MASTER SET VILLAGE_ID = NULL, FATHER_NAME = 'RAMESHWAR PRASAD RAGHUVANSHI'");
    GoodsLine line = wheat(12'777, 11'777.75_d, 7'777.25_d);
    line.remark = "FAIR AVERAGE QUALITY";
    line.block = "B12";
    Deposit entry = deposit(10'457, {line, line, line, wheat(5, 4)});
    entry.header.depositor = "LAKSHMI NARAYAN CHATURVEDI";
    entry.header.advance = 25'000;
    const Report whr{whrLayout, QString::fromUtf8(readFile(platform.folders().layouts + '/' + whrLayout)),
                     regular.whrRows(regular.save({}, entry))};
    keepPages(whr, "rptWHR-large");
    EXPECT_EQ(whr.pageCount(), 1);
    for (const char* text : {"Mandi Road", "Galla Mandi", "FAIR AVERAGE QUALITY", "Rs. 3.50 a month",
                             "Total | 38,336 | 35,337.250 | 27,48,00,018.00"})
        EXPECT_THAT(whr.pageText(0), Says(text));
}

} // namespace
} // namespace zovrek
