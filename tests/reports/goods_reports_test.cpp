#include "reports/goods_reports.h"
#include "support/window_test.h"

#include <QBuffer>

namespace zovrek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class GoodsReportsTest : public WindowTest {
protected:
    GoodsReportsTest()
    {
        addMasters();
        db.runScript(R"(
            INSERT INTO VILLAGE_MASTER (VILLAGE_ID, VILLAGE_NAME) VALUES (2, 'Khurd');
            INSERT INTO TAHSEEL_MASTER (TAHSEEL_ID, TAHSEEL_NAME) VALUES (2, 'Sanchi');
            INSERT INTO CITY_MASTER (CITY_ID, CITY_NAME) VALUES (2, 'Raisen');
            UPDATE PARTY_MASTER SET FARM_NUMBER = '12/3', RAKBA = '4.5' WHERE PARTY_ID = 1;
            UPDATE PARTY_MASTER SET STATUS = 'Inactive', VILLAGE_ID = 2 WHERE PARTY_ID = 2;
            INSERT INTO PARTY_MASTER (PARTY_ID, PARTY_CODE, VILLAGE_ID, TAHSEEL_ID, CITY_ID, PARTY_NAME)
                VALUES (3, 3, 1, 2, 1, 'D''SOUZA'), (4, 4, 1, 1, 2, 'RAM LAL'))");
        addDeposit(1, 1, {2010, 4, 1}, {{1, 1, 100, 95, 1200}, {2, 3, 40, 38.5_d, 2000}});
        addDeposit(1.1_d, 4, today, {{1, 2, 7, 6, 1000}}, {{"WHR_NEW", "Old"}});
        addDeposit(10'000'001, 3, today, {{2, 2, 5, 4, 100}}, {{"WHR_STATE", "No"}});
    }

    QString printed() { return printedText(active()); }
    // A column of the report's rows.
    QStringList listed(const char* column)
    {
        QStringList values;
        for (const Row row : reportIn(active())->rows())
            values << row[column].text();
        return values;
    }
    void show(const QString& option)
    {
        click(option);
        click("cmdShow");
    }
    void addDeliveries()
    {
        const Id first =
            addDelivery(1, 1, {2010, 5, 9}, {{1, 1, 3, 2.2_d, 1200, 240}, {2, 3, 1, 1, 2000, 10}});
        db.update("GOODS_EXIT", {{"LABOUR", 30}, {"SUNDRAY", 5.5_d}, {"ADVANCE", 100}}, "EXIT_ID", first);
        addDelivery(2, 1, {2010, 5, 9}, {{1, 1, 1, 1.1_d, 1200, 5}});
        addDelivery(3, 1, today, {{1, 1, 10, 9, 1200, 75}});
        addDelivery(4, 1.1_d, {2009, 1, 1}, {{1, 2, 2, 2, 1000, 1}});
    }
    // One line, from G1 / S1 to G2 / S3.
    void addTransfer(int slip, Decimal whr, QDate date, Decimal charge)
    {
        db.run(
            R"(INSERT INTO WHR_STACKS (DEPOSIT_ID, PARTY_ID, RECIEPT_NO, DATE_FROM, VOUCHER_NO, SHIFT_DATE, SHIFT_CHARGE,
                      SHIFT_REASON, GODOWN_ID_FROM, STACK_ID_FROM, BLOCK_FROM, GODOWN_ID, STACK_ID, BLOCK)
                  SELECT DEPOSIT_ID, PARTY_ID, RECIEPT_NO, DEPOSIT_DATE, ?, ?, ?, 'Leak', 1, 1, 'A', 2, 3, 'B'
                  FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ?)",
            slip, date, charge, whr);
    }

    const QDate today = context.today();
};

TEST_F(GoodsReportsTest, TheReceiptLedgerOpensOnTodaysDepositsOfEveryKind)
{
    open("rptPartyReceiptLedger");
    EXPECT_THAT(listed("RECIEPT_NO"), ElementsAre("10000001", "1.1"));
    EXPECT_THAT(printed(),
                Says("SHRI RAM WAREHOUSE\nParty Receipt Ledger\nFROM   18/Jun/2010   TO   18/Jun/2010"));

    fill("dtpFrom", "1/4/2010");
    click("cmdShow");
    // The two parties called RAM LAL are kept apart.
    EXPECT_THAT(printed(), Says(R"(RAM LAL   (Code 1)
01/Apr/2010 | 1 | GOPAL | WHEAT | G1 | S1 | 100 | 95.000 | 1,200.00 | 1,14,000.00
01/Apr/2010 | 1 | GOPAL | GRAM | G2 | S3 | 40 | 38.500 | 2,000.00 | 77,000.00
Total of RAM LAL | 140 | 133.500 | 1,91,000.00
RAM LAL   (Code 4))"));
    EXPECT_THAT(printed(), Says("Grand Total | 152 | 143.500 | 1,97,400.00"));
}

TEST_F(GoodsReportsTest, TheExitLedgerOpensOnEveryDeliveryAndCountsItsChargesOnce)
{
    addDeliveries();
    open("rptPartyExitLedger");
    EXPECT_THAT(listed("EXIT_NUMBER"), ElementsAre("1", "1", "2", "3", "4"));
    EXPECT_THAT(printed(), Says("ALL DATES"));
    EXPECT_THAT(printed(),
                Says("09/May/2010 | 1 | 1 | WHEAT | G1 | S1 | 3 | 2.200 | 2,640.00 | 01/Apr/2010 | "
                     "09/May/2010 | 240.00 | 35.50 | 100.00\n"));
    EXPECT_THAT(printed(), Says("Grand Total | 17 | 15.300 | 18,760.00 | 331.00 | 35.50 | 100.00"));
    click("cmdShow");
    EXPECT_THAT(listed("EXIT_NUMBER"), ElementsAre("3"));
}

TEST_F(GoodsReportsTest, TheAnnexureSumsTheWeightOfAPartyDayAndItem)
{
    addDeliveries();
    open("rptAnnexureA");
    EXPECT_THAT(listed("SumOfTOTALWEIGHT"), ElementsAre("1", "3.3", "9", "2"));
    EXPECT_THAT(printed(), Says("RAM LAL, Main Road Farm / Plot No. : 12/3, Rakba : 4.5"));
    fill("dtpFrom", "1/4/2010");
    fill("dtpTo", "9/5/2010");
    click("optPartywise");
    choose("cboParty", "RAM LAL");
    click("cmdShow");
    EXPECT_THAT(printed(),
                Says("2 | 09/May/2010 | WHEAT | 3.300\nTotal of RAM LAL | 4.300\nGrand Total | 4.300"));
    choose("cboParty", "SHYAM TRADERS");
    click("cmdShow");
    EXPECT_THAT(printed(), Says("No entries."));
}

TEST_F(GoodsReportsTest, TheFourDocumentsPrintTheDepositOfTheChosenReceipt)
{
    const QString english = "SHRI RAM WAREHOUSE", hindi = "श्री राम वेयरहाउस";
    const struct {
        QString window, list, title, firm;
    } documents[]{{"rptPartyReceiptSlip", "cboReceipt", "DEPOSIT REQUEST FORM", english},
                  {"rptPartyReceiptSlipHindi", "cboReceipt", "जमा आवेदन पत्र", hindi},
                  {"rptDeliveryOrder", "cboDelivery", "DELIVERY ORDER", english},
                  {"rptDeliveryOrderHindi", "cboDelivery", "सुपुर्दगी आदेश", hindi}};
    addDeliveries();
    open("rptDeliveryOrderHindi");
    EXPECT_EQ(printed().count(english), 3) << "no Hindi name is stored yet";
    active().unload();
    db.run("UPDATE ZOVREK_SETUP SET AUTHORITY1 = ?", hindi);

    for (const auto& [window, list, title, firm] : documents) {
        SCOPED_TRACE(window.toStdString());
        open(window);
        EXPECT_THAT(printed(), AllOf(Says(title), Says("Ram Nagar"), Says("| 140 | 133.500 | 1,91,000.00"),
                                     Says("Rs. One Lakh Ninety One Thousand"), Says("Page 1 of 1")));
        EXPECT_EQ(printed().count(firm), 3);
        EXPECT_EQ(printed().count("Mandi Road, Near Railway Crossing"), 2);
        EXPECT_THAT(get<DropList>(list)->entries(),
                    ElementsAre(ListEntry{3, "10000001"}, ListEntry{2, "1.1"}, ListEntry{1, "1"}));

        type("{Enter}");
        EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
        active().focus(get<Control>("cmdShow"));
        type("{Enter}");
        EXPECT_THAT(prompts.texts(), ElementsAre("Please Select a Party..."));
        active().focus(get<Control>(list));
        type("1.1{Enter}{Enter}");
        EXPECT_THAT(listed("TOTALVALUE"), ElementsAre("6000"));
        active().moveTo(get<Control>(list));
        type("1{Enter}{Enter}");
        EXPECT_EQ(text(list), "1") << "although two numbers above it begin so";
    }
}

TEST_F(GoodsReportsTest, TheNumberListsLabelIsLabel1)
{
    for (const auto& [window, list, caption] :
         {std::tuple{"rptPartyReceiptSlip", "cboReceipt", "Receipt Number : "},
          {"rptPartyReceiptSlipHindi", "cboReceipt", "Receipt Number : "},
          {"rptDeliveryOrder", "cboDelivery", "Delivery Number :"},
          {"rptDeliveryOrderHindi", "cboDelivery", "Delivery Number :"}}) {
        SCOPED_TRACE(window);
        open(window);
        const QWidget* numbers = get(list);
        const QRect label = get("Label1")->geometry(), box = numbers->geometry();
        EXPECT_EQ(text("Label1"), caption);
        EXPECT_TRUE(label.right() < box.left() && label.top() < box.bottom() && box.top() < label.bottom());
        keepPicture(active(), QString(window) + "-bar");
    }
}

TEST_F(GoodsReportsTest, ADeliveryOrderNamesTheBankOnlyWhileItsLienStands)
{
    db.run("UPDATE GOODS_DEPOSIT SET BANK_NAME = 'STATE BANK'");
    db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'LOCK' WHERE RECIEPT_NO = 1");
    for (const char* window : {"rptDeliveryOrder", "rptDeliveryOrderHindi"}) {
        open(window);
        EXPECT_THAT(printed(), Says("STATE BANK"));
        type("1.1{Enter}{Enter}");
        EXPECT_THAT(printed(), Not(Says("STATE BANK")));
    }
}

TEST_F(GoodsReportsTest, PartiesAreNarrowedByTheChosenOptionsPlaceAndByStatus)
{
    open("rptPartyDetail");
    EXPECT_THAT(listed("PARTY_NAME"), ElementsAre("D'SOUZA", "RAM LAL", "RAM LAL", "SHYAM TRADERS"));
    EXPECT_THAT(printed(), Says("WAREHOUSE PARTIES OF SHRI RAM WAREHOUSE"));
    choose("cboVillage", "Khurd");
    choose("cboTahseel", "Sanchi");
    show("optCity");
    EXPECT_THAT(listed("PARTY_NAME"), IsEmpty());

    choose("cboNumber", "Vidisha");
    const struct {
        QString option, status;
        QStringList parties;
    } cases[]{{"optCity", "All", {"D'SOUZA", "RAM LAL", "SHYAM TRADERS"}},
              {"optCity", "Active", {"RAM LAL"}},
              {"optTahseel", "All", {"D'SOUZA"}},
              {"optVillage", "All", {"SHYAM TRADERS"}},
              {"optVillage", "Active", {}},
              {"optDetail", "Inactive", {"SHYAM TRADERS"}}};
    for (const auto& [option, status, parties] : cases) {
        choose("cboStatus", status);
        show(option);
        EXPECT_EQ(listed("PARTY_NAME"), parties) << (option + ' ' + status).toStdString();
    }
}

TEST_F(GoodsReportsTest, EachSignedDepositIsListedAndNoSignatureStandsBesideAnotherParty)
{
    QImage ink{60, 20, QImage::Format_RGB32};
    ink.fill(Qt::blue);
    QBuffer file;
    ink.save(&file, "PNG");
    for (const int number : {3, 2})
        addDeposit(number, 2, today, {}, {{"PHOTO", file.data()}, {"PHOTO_LEN", file.size()}});
    addDeposit(4, 1, today, {}, {{"PHOTO_LEN", 0}});

    open("rptPartyDetailSign");
    EXPECT_THAT(listed("RECIEPT_NO"), ElementsAre("2", "3"));
    QImage sheet{595, 842, QImage::Format_RGB32};
    QPainter painter{&sheet};
    reportIn(active())->paintPage(painter, 0);
    EXPECT_EQ(sheet.pixelColor(510, 165), Qt::blue);

    db.run("UPDATE GOODS_DEPOSIT SET PARTY_ID = 1 WHERE RECIEPT_NO = 3");
    const ReportContent now =
        partyDetailReports()[1].content(context, {.entries = {{"cboStatus", {3, "All"}}}});
    EXPECT_EQ(now.pictures(now.rows[0]), file.data());
    EXPECT_EQ(now.pictures(reportIn(active())->rows()[1]), QByteArray());

    choose("cboStatus", "Active");
    click("cmdShow");
    EXPECT_THAT(listed("RECIEPT_NO"), ElementsAre("3"));
    fill("cboVillage", "Nowhere");
    show("optVillage");
    EXPECT_THAT(listed("RECIEPT_NO"), IsEmpty());
}

TEST_F(GoodsReportsTest, ASlipsChargeIsTotalledOnce)
{
    for (int line = 0; line < 3; ++line)
        addTransfer(1, 1, today, 150);
    addTransfer(2, 1, {2009, 5, 27}, 20);
    open("rptStackShift");
    EXPECT_THAT(
        printed(),
        Says("SH-1 | 18/Jun/2010 | 1 | 01/Apr/2010 | RAM LAL | G1 | S1 | A | G2 | S3 | B | Leak | 150.00"));
    EXPECT_EQ(printed().count("SH-1"), 3);
    EXPECT_THAT(printed(), Says("Total | 150.00"));
    fill("dtpTo", "1/1/2009");
    click("cmdShow");
    EXPECT_THAT(printed(), Says("Total | 170.00"));
}

TEST_F(GoodsReportsTest, TransfersAreChosenByTheTypedNumberOrName)
{
    addTransfer(1, 1, today, 0);
    addTransfer(2, 1.1_d, today, 0);
    addTransfer(3, 10'000'001, today, 0);
    open("rptStackShift");
    type("{Tab}{Tab}");
    EXPECT_EQ(focused(), "optParty") << "the empty number list would bar the way to the dates";
    show("optWHR");
    EXPECT_THAT(listed("VOUCHER_NO"), IsEmpty());
    fill("cboNumber", "{Tab}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));

    const struct {
        QString list, typed;
        QStringList slips;
    } cases[]{{"cboNumber", "1.10", {"2"}},        {"cboNumber", "1a", {}},
              {"cboNumber", "1", {"1"}},           {"cboNumber", "1 OR 1=1", {}},
              {"cboParty", "ram lal", {"1", "2"}}, {"cboParty", "RAM%", {}},
              {"cboParty", "D'SOUZA", {"3"}},      {"cboParty", "", {}}};
    for (const auto& [list, typed, slips] : cases) {
        fill(list, typed);
        show(list == "cboNumber" ? "optWHR" : "optParty");
        EXPECT_EQ(listed("VOUCHER_NO"), slips) << typed.toStdString();
    }
}

} // namespace
} // namespace zovrek
