#include "stockreports/stock_builds.h"

#include "stockreports/stock_book.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class StockBuilds : public StockBook<StoreTest> {
protected:
    // These columns of the build's rows, in the order in which they were made.
    QStringList built(StockBuild build, const std::string& columns, const std::string& table = "ITEMWISE",
                      Period period = may)
    {
        runStockBuild(context, build, period);
        return select("SELECT " + columns + " FROM " + table + " ORDER BY rowid");
    }
};

TEST_F(StockBuilds, EachStackKeepsItsOwnGoods)
{
    EXPECT_THAT(built(StockBuild::Summary,
                      "RECIEPT_NO, STACK_NAME, OPENING_IN, OPENING_WEIGHT_IN, OPENING_VALUE_IN, OPENING_OUT, "
                      "OPENING_WEIGHT_OUT, OPENING_VALUE_OUT, NOOFBAGS_IN, TOTALWEIGHT_IN, TOTALVALUE_IN, "
                      "NOOFBAGS_OUT, TOTALWEIGHT_OUT, TOTALVALUE_OUT, DELIVERY_NO"),
                ElementsAre("2|S1|0|0|0|0|0|0|40|20|40000|10|5|10000|5",
                            "1|S2|60|30|30000|0|0|0|0|0|0|40|20|20000|4",
                            "1|S1|100|50|50000|20|10|10000|0|0|0|10|5|5000|3"));
    EXPECT_THAT(
        select("SELECT ALL_TRANSECTION, GODOWN_NAME, ITEM_NAME, PARTY_CODE, PARTY_NAME, OPENING_RATE_IN, "
               "OPENING_RATE_OUT, RATE_OUT, ITEM_ID, DEPOSITOR FROM ITEMWISE WHERE DELIVERY_NO = 3"),
        ElementsAre("1|G1|WHEAT|1|RAM LAL|1000|1000|1000|NULL|NULL"));
}

TEST_F(StockBuilds, EachBuildHasItsRateAndDateRules)
{
    // A row that only opens, beside the one that a deposit makes and the two that deliveries make.
    addDeposit(3, 1, {2010, 4, 30}, {{2, 3, 8, 4, 1900}});
    addDelivery(6, 3, {2010, 4, 30}, {{2, 3, 2, 1, 1900}});
    const std::string columns = "RATE_IN, DEPOSIT_DATE, DELIVERY_NO, DELIVERY_DATE";
    EXPECT_THAT(built(StockBuild::Summary, columns),
                ElementsAre("2000|2010-05-05|5|2010-05-31", "1000|2010-04-10|4|2010-05-25",
                            "1000|2010-04-10|3|2010-05-20", "1900|2010-04-30|6|2010-04-30"));
    EXPECT_THAT(built(StockBuild::Register, columns),
                ElementsAre("2000|2010-05-05|NULL|NULL", "0|2010-05-10|NULL|NULL", "0|2010-05-20|NULL|NULL",
                            "1900|2010-04-30|NULL|NULL"));
    EXPECT_THAT(built(StockBuild::Attestation, "RATE_IN, DELIVERY_NO"),
                ElementsAre("2000|5", "0|4", "0|3", "0|6"));
    EXPECT_THAT(built(StockBuild::Groupwise, R"(RATE_IN, "GROUP")", "GROUPWISE"),
                ElementsAre("2000|Trader", "0|Farmer", "0|Farmer", "0|Farmer"));
    EXPECT_THAT(built(StockBuild::ShortLedger, "RATE_IN, ITEM_ID"),
                ElementsAre("2000|2", "1000|1", "1000|1", "1900|2"));
    EXPECT_THAT(built(StockBuild::OpeningTransfer, "DELIVERY_NO, WH_CHARGES, MISC_CHARGES"),
                ElementsAre("30|15|30000", "20|10|10000", "70|35|35000", "6|3|5700"));
}

TEST_F(StockBuilds, LinesMatchByGradeAndRateAndOddOnesStillCount)
{
    db.runScript(
        "DELETE FROM GOODS_EXIT; DELETE FROM GOODS_DEPOSIT; UPDATE PARTY_MASTER SET PARTY_CODE = NULL");
    // Temporary, with three lots in one stack.
    addDeposit(7, 1, {2010, 4, 1}, {{1, 1, 10, 2.2_d, 0}, {1, 1, 20, 9, 0, 0, 2}, {1, 1, 30, 9, 1100}},
               {{"WHR_STATE", "No"}});
    addDeposit(8, 1, {2010, 6, 1}, {{1, 1, 99, 9, 1100}});
    // From a stack that the WHR does not name, and of an item that it does not hold.
    addDelivery(1, 7, {2010, 4, 2}, {{1, 3, 4, 1.1_d, 900}, {2, 1, 5, 5, 900}});
    addDelivery(2, 7, {2010, 5, 1}, {{1, 1, 35, 1.1_d, 1100}, {1, 1, 1, 2.2_d, 1100}});
    addDelivery(3, 7, {2010, 6, 1}, {{1, 1, 20, 9, 0, 0, 2}});
    db.runScript("UPDATE GOODS_EXIT_DETAIL SET TOTALVALUE = NULL, BLOCK = NULL WHERE NOOFBAGS = 35;"
                 "UPDATE GOODS_DEPOSIT_DETAIL SET BLOCK = 'B2'");
    EXPECT_THAT(
        built(StockBuild::Summary, "OPENING_IN, OPENING_OUT, NOOFBAGS_OUT, TOTALWEIGHT_OUT, TOTALVALUE_OUT, "
                                   "RATE_IN, BLOCK, PARTY_CODE, DELIVERY_NO"),
        ElementsAre("30|4|36|3.3|2420|1100|B2| |2", "10|0|0|0|0|0|B2| |NULL", "20|0|0|0|0|0|B2| |NULL"));
    // Before any delivery has made a row, the stray line reaches the lot without a rate and gives it one.
    EXPECT_THAT(built(StockBuild::Summary, "OPENING_IN, OPENING_OUT, RATE_IN", "ITEMWISE",
                      {{2010, 4, 3}, {2010, 4, 3}}),
                ElementsAre("10|4|900", "20|0|0", "30|0|1100"));
    EXPECT_THAT(built(StockBuild::PartyStatement, "DELIVERY_NO", "PARTY_STATEMENT"),
                ElementsAre("2", "NULL", "NULL"));
}

TEST_F(StockBuilds, LongLedgerAndStatementCarryChargesOncePerWhr)
{
    addChargesAndLien();
    db.runScript("UPDATE GRADE_MASTER SET GRADE_CODE = 'FAQ' WHERE GRADE_ID = 2;"
                 "UPDATE GOODS_EXIT SET DEPOSITOR = 'HARI'");
    addDeposit(
        3, 1, {2010, 4, 1}, {{1, 3, 8, 4, 900, 0, 2}},
        {{"RELEASE_ORDER_NO", "RO-9"}, {"WH_TRANSFERRED_TO", "BINA"}, {"TRANSFER_DATE", QDate{2010, 4, 3}}});
    addDelivery(6, 3, {2010, 4, 2}, {{1, 3, 2, 1, 900, 5, 2}});
    EXPECT_THAT(built(StockBuild::LongLedger,
                      "DEPOSITOR, GRADE, BANK_NAME, LEAN_DATE, RELEASE_ORDER_NO, "
                      "TRANSFERRED_TO, TRANSFER_DATE, WH_CHARGES, MISC_CHARGES, PAYMENT_DATE"),
                ElementsAre("GOPAL|A|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL",
                            "HARI|A|GRAMIN BANK|2010-05-28|NULL|NULL|NULL|120.5|15|2010-04-10",
                            "HARI|A|GRAMIN BANK|2010-05-28|NULL|NULL|NULL|NULL|NULL|NULL",
                            "GOPAL|FAQ|NULL|NULL|RO-9|BINA|2010-04-03|NULL|NULL|NULL"));
    EXPECT_THAT(built(StockBuild::PartyStatement, "ITEM_ID, DELIVERY_NO, DELIVERY_DATE, RENT, WH_CHARGES",
                      "PARTY_STATEMENT"),
                ElementsAre("2|5|2010-05-31|30|NULL", "1|2,4|2010-05-25|125.3|120.5",
                            "1|3|2010-05-20|50|NULL", "1|NULL|NULL|0|NULL"));
}

TEST_F(StockBuilds, MonthlyStatementRunsDayByDayToTheRegistersClosingValue)
{
    const QStringList days = built(StockBuild::Monthly, "*", "MONTHLY_STATEMENT");
    ASSERT_EQ(days.size(), 31);
    EXPECT_EQ(days[0], "1|2010-05-01|70000|0|0|70000");
    EXPECT_EQ(days[4], "5|2010-05-05|70000|40000|0|110000");
    EXPECT_EQ(days[30], "31|2010-05-31|85000|0|10000|75000");
    runStockBuild(context, StockBuild::Register, may);
    EXPECT_EQ(db.number("SELECT SUM(OPENING_VALUE_IN - OPENING_VALUE_OUT + TOTALVALUE_IN - TOTALVALUE_OUT) "
                        "FROM ITEMWISE"),
              75000);
    EXPECT_THAT(built(StockBuild::Monthly, "*", "MONTHLY_STATEMENT", {{2010, 5, 10}, {2010, 5, 10}}),
                ElementsAre("1|2010-05-10|110000|0|15000|95000"));
}

TEST_F(StockBuilds, ProgressNamesEachStep)
{
    QStringList told;
    runStockBuild(context, StockBuild::Summary, may, [&](const QString& status, int percent) {
        told << status + ' ' + QString::number(percent);
    });
    EXPECT_THAT(told, testing::IsSupersetOf({"Calculating Goods Deposit 50", "Calculating Goods Delivery 0",
                                             "Calculating Goods Delivery 80", "Calculating Openings 50"}));
}

TEST_F(StockBuilds, AFailedBuildLeavesTheRowsAndPeriodOfTheOneBefore)
{
    const QStringList before = built(StockBuild::Summary, "*");
    breakWorkTable();
    EXPECT_THROW(runStockBuild(context, StockBuild::Register, {{2010, 6, 1}, {2010, 6, 30}}), Error);
    EXPECT_EQ(select("SELECT * FROM ITEMWISE ORDER BY rowid"), before);
    EXPECT_EQ(context.builtPeriods.at("ITEMWISE"), may);
}

class TwinBuilds : public TwinBook<StoreTest> {};

TEST_F(TwinBuilds, EveryBuildSharesTheDeliveriesAsTheDeliveryWindowDoes)
{
    // Of each row: the opening, in and out bags, and the closing bags, weight and value.
    const std::string flows = "OPENING_IN - OPENING_OUT, NOOFBAGS_IN, NOOFBAGS_OUT, "
                              "OPENING_IN - OPENING_OUT + NOOFBAGS_IN - NOOFBAGS_OUT, "
                              "OPENING_WEIGHT_IN - OPENING_WEIGHT_OUT + TOTALWEIGHT_IN - TOTALWEIGHT_OUT, "
                              "OPENING_VALUE_IN - OPENING_VALUE_OUT + TOTALVALUE_IN - TOTALVALUE_OUT";
    const QStringList expected[]{{"0|70|70|0|0|0", "0|30|10|20|10|10000"},
                                 {"20|0|20|0|0|0", "30|0|10|20|10|10000"},
                                 {"0|0|0|0|0|0", "20|0|0|20|10|10000"}};
    using enum StockBuild;
    for (const auto& [build, table] :
         std::vector<std::pair<StockBuild, const char*>>{{Register, "ITEMWISE"},
                                                         {Summary, "ITEMWISE"},
                                                         {Attestation, "ITEMWISE"},
                                                         {Groupwise, "GROUPWISE"},
                                                         {OpeningTransfer, "ITEMWISE"},
                                                         {ShortLedger, "ITEMWISE"},
                                                         {LongLedger, "ITEMWISE"},
                                                         {PartyStatement, "PARTY_STATEMENT"}})
        for (std::size_t period = 0; period < periods.size(); ++period) {
            SCOPED_TRACE("build " + std::to_string(static_cast<int>(build)) + " from " +
                         dateText(periods[period].from).toStdString());
            runStockBuild(context, build, periods[period]);
            EXPECT_EQ(select("SELECT " + flows + " FROM " + table + " ORDER BY rowid"), expected[period]);
        }

    // A delivery stands on the rows that gave some of it; each line's rent on the first of them.
    runStockBuild(context, PartyStatement, periods[0]);
    EXPECT_THAT(select("SELECT DELIVERY_NO, DELIVERY_DATE, RENT FROM PARTY_STATEMENT ORDER BY rowid"),
                ElementsAre("1,2|2010-05-10|60", "2|2010-05-10|10"));
}

} // namespace
} // namespace zovrek
