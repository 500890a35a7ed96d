#include "db/passwords.h"
#include "forms/pictures.h"
#include "support/window_test.h"

#include <QTest>

namespace zovrek {
namespace {

using testing::ElementsAre;

constexpr int bags = 4, bagsLeft = 5, weight = 6, weightLeft = 7, total = 9, from = 10, to = 11, value = 14;

class DeliveryEntry : public WindowTest {
protected:
    DeliveryEntry()
    {
        addMasters();
        db.run("UPDATE ZOVREK_SETUP SET MIN_DAYS = 15");
        addDeposit(1, 1, april, {{1, 1, 100, 95, 1200}});
        addDeposit(2.2_d, 2, april, {{1, 1, 10, 8, 1200}, {2, 2, 20, 16, 2000}, {2, 3, 30, 24, 2000}},
                   {{"WHR_NEW", "Old"}, {"PHOTO", QByteArray{"no picture"}}, {"PHOTO_LEN", 10}});
        open("frmGoodsExit");
    }

    void add(std::optional<QString> whr)
    {
        prompts.enter(std::move(whr));
        type("{Alt+A}");
    }

    // Edit or Delete, with the answer to the supervisor's password prompt.
    void withPassword(const QString& action, const QString& password = {})
    {
        prompts.onModal("frmDeliveryCode", [=](Form&) { type(password + "{Enter}"); });
        type(action);
    }

    void edit(const QString& password = {}) { withPassword("{Alt+E}", password); }

    void clickCell(int row, int column)
    {
        auto* grid = get<EntryGrid>("vsFlexDetails");
        QTest::mouseClick(mainWindow->windowHandle(), Qt::LeftButton, {},
                          grid->viewport()->mapTo(mainWindow.get(), grid->cellRect(row, column).center()));
    }

    QStringList lines(const std::vector<int>& columns) { return cells("vsFlexDetails", columns); }

    const QDate april{2010, 4, 1};
    const QDate may{2010, 5, 20};
};

TEST_F(DeliveryEntry, SavingFromAnOpenCellStoresTheRentAndLowersTheBalance)
{
    db.run("UPDATE GOODS_DEPOSIT_DETAIL SET BLOCK = 'B3'");
    add("1");
    EXPECT_THAT(lines({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
                ElementsAre("1|WHEAT|A|S1|100|100|95|95|1200|114000|01/Apr/2010|18/Jun/2010|2.5|||SOUND"));
    EXPECT_EQ(text("txtTotal"), "114000");
    type("{Enter}{Enter} by truck {Enter}{Enter}1{Enter}2{Enter}3{Enter}4{Enter}5/.50{Enter}");
    type("{Enter}4x0{Enter}38{Enter}{Enter}{Enter}10.50{Alt+S}");

    EXPECT_THAT(
        select("SELECT * FROM GOODS_EXIT"),
        ElementsAre("1|1|1|1|2010-06-18|GOPAL|SELF|240|240|1|2|3|4|5.5|BY TRUCK|NULL|NULL|1|"
                    "Rs. Two Hundred Forty only|NULL|NULL|NULL|NEW|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"));
    EXPECT_THAT(
        select("SELECT * FROM GOODS_EXIT_DETAIL"),
        ElementsAre(Says("1|1|1|1|1|1|1|40|38|1200|45600|SOUND|12|2010-04-01|2010-06-18|10.5|2.5|240|B3|1|"
                         "Forty only|Thirty Eight only|Rs. One Thousand Two Hundred only|Rs. Two Hundred "
                         "Forty only|NULL")));
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);

    add("1");
    EXPECT_EQ(text("txtExitNo"), "2");
    EXPECT_THAT(lines({bags, bagsLeft, weight, weightLeft, total}), ElementsAre("60|60|57|57|68400"));
}

TEST_F(DeliveryEntry, AddTakesOnlyAFreeWhr)
{
    addDeposit(10000001, 1, april, {}, {{"WHR_STATE", "No"}});
    addDeposit(3, 1, april, {}, {{"LEAN_MARK", "LOCK"}});
    add("1");
    type("{Esc}");
    for (const auto& entry :
         std::vector<std::optional<QString>>{std::nullopt, " ", "10000001", "9", "1O", "3"}) {
        add(entry);
        EXPECT_EQ(text("cmdadd"), "&Add");
    }
    const Message notFound{"WHR Number not found...", "????????", Icon::Critical};
    EXPECT_THAT(prompts.messages(),
                ElementsAre(notFound, notFound, notFound,
                            Message{"WHR is LEAN MARKED...", "????????", Icon::Critical}));
}

TEST_F(DeliveryEntry, LinesThatWereNeverVisitedAreChargedToo)
{
    addDeposit(3, 2, april, {{1, 1, 10, 8, 1200}, {2, 2, 20, 16, 2000}});
    add("3");
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT VALUE FROM GOODS_EXIT_DETAIL"), ElementsAre("50", "120"));
}

TEST_F(DeliveryEntry, ADeletedLineIsNeitherStoredNorCharged)
{
    add("2.2");
    click("cmdPhoto");
    EXPECT_TRUE(get("Image1")->isVisible());
    EXPECT_FALSE(get<PictureBox>("Image1")->hasPicture());
    keepPicture(active(), "frmGoodsExit-signature");

    clickCell(1, bags);
    prompts.answer("Do you want to delete this Entry..", true);
    type("{Del}{Up}");
    EXPECT_THAT(lines({0, bags, value}), ElementsAre("1|10|50", "2|30|180"));
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT STACK_ID, VALUE FROM GOODS_EXIT_DETAIL"), ElementsAre("1|50", "3|180"));
    EXPECT_THAT(select("SELECT RECEIPT_NO, RENT_TOTAL FROM GOODS_EXIT"), ElementsAre("2.2|230"));
}

TEST_F(DeliveryEntry, ABadNumberOrDateStopsTheSave)
{
    addDelivery(5, 1, may, {});
    add("1");
    type("{Del}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Please Enter Delivery No."));
    type("05{Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Duplicate Exit Number...", "Duplicate Exit Number..."));
    EXPECT_EQ(focused(), "txtExitNo");

    type("6{Enter}1/4/2011{Enter}");
    EXPECT_EQ(get<DateBox>("dtpExitDate")->date(), april);
    clickCell(0, weight);
    type("{Enter}31/6/10{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Invalid Date Range..."));
    EXPECT_THAT(lines({value}), ElementsAre("625"));
    EXPECT_EQ(count("GOODS_EXIT"), 1);

    clickCell(0, to);
    type("30/4/10{Alt+S}");
    EXPECT_THAT(select("SELECT EXIT_NUMBER, DATE_TO, VALUE FROM GOODS_EXIT_DETAIL"),
                ElementsAre("6|2010-04-30|250"));
}

TEST_F(DeliveryEntry, ADeliveryBeforeItsDepositIsRefusedAndStaysOnScreen)
{
    addDeposit(3, 1, may, {{1, 1, 10, 8, 1200}});
    add("3");
    type("{Enter}19/5/2010{Enter}{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Delivery Date is before the Deposit Date...",
                                                        "Error Occured", Icon::Critical}));
    EXPECT_EQ(text("cmdadd"), "&Save");
    EXPECT_EQ(count("GOODS_EXIT"), 0);
    EXPECT_EQ(count("GOODS_EXIT_DETAIL"), 0);

    fill("dtpExitDate", "20/5/2010{Enter}{Alt+S}");
    EXPECT_THAT(select("SELECT EXIT_DATE FROM GOODS_EXIT"), ElementsAre("2010-05-20"));
}

TEST_F(DeliveryEntry, AnEditRewritesTheDeliveryShownAndKeepsUntouchedRents)
{
    addDelivery(7, 2.2_d, {2009, 5, 20}, {{1, 1, 1, 1, 1200, 777}, {2, 2, 2, 2, 2000, 888}});
    // A delivery of an earlier year keeps its date, which must not precede its WHR's.
    db.run("UPDATE GOODS_DEPOSIT SET DEPOSIT_DATE = '2009-05-20' WHERE RECIEPT_NO = 2.2");
    addDelivery(8, 1, may, {{1, 1, 5, 5, 1200, 25}});
    db.run("UPDATE GOODS_EXIT_DETAIL SET RENT_RATE = 3, BLOCK = 'B1', REMARKS = NULL");
    type("{F5}{Down}{Down}{Down}");
    EXPECT_EQ(text("cboDepositor"), "SHYAM TRADERS");
    EXPECT_THAT(lines({bags, bagsLeft, total, from, value}),
                ElementsAre("1|||01-Apr-2010|777", "2|||01-Apr-2010|888"));
    keepPicture(active(), "frmGoodsExit-search");
    fill("txtPartySearch", "ram");
    EXPECT_EQ(get<RowList>("vsCombo")->rows().size(), 1);

    edit();
    type("8");
    clickCell(0, weight);
    type("{Enter}{Left}{Left}{Left}{Left}{Left}{Down}10{Alt+S}");
    EXPECT_THAT(select("SELECT EXIT_ID, EXIT_NUMBER, EXIT_DATE, RENT_TOTAL FROM GOODS_EXIT"),
                ElementsAre("1|7|2009-05-20|807", "2|8|2010-05-20|25"));
    EXPECT_THAT(select("SELECT EXIT_DETAIL_ID, EXIT_NUMBER, VALUE, BLOCK, MOISTURE FROM GOODS_EXIT_DETAIL"),
                ElementsAre("3|8|25|B1|12", "4|7|777|B1|12", "5|7|30|B1|12"));
    type("{F5}");
    EXPECT_EQ(get<RowList>("vsCombo")->rows().size(), 2);
}

TEST_F(DeliveryEntry, EditAndDeleteNeedThePasswordAndAWrongOneClosesTheWindow)
{
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD1 = ?", storedPassword("boss"));
    addDelivery(1, 1, may, {{1, 1, 5, 5, 1200}});
    const std::string delivered = "GOODS_EXIT JOIN GOODS_EXIT_DETAIL USING (EXIT_ID)";
    for (const QString action : {"{Alt+E}", "{Alt+D}"}) {
        open("frmGoodsExit");
        type("{F5}{Down}{Down}");
        withPassword(action, "clerk");
        EXPECT_FALSE(isOpen("frmGoodsExit")) << action.toStdString();
    }
    EXPECT_EQ(count(delivered), 1);

    open("frmGoodsExit");
    type("{F5}{Down}{Down}");
    prompts.answer("Are you sure to Delete this Entry", true);
    withPassword("{Alt+D}", "boss");
    EXPECT_EQ(count(delivered), 0);
}

TEST_F(DeliveryEntry, AddKeepsTheDateButNotTheChargesOfTheDeliveryShown)
{
    addDelivery(1, 1, may, {});
    db.run("UPDATE GOODS_EXIT SET LABOUR = 50");
    type("{F5}{Down}{Down}");
    EXPECT_EQ(text("txtLabour"), "50");
    add("1");
    EXPECT_EQ(text("txtLabour"), "");
    EXPECT_THAT(lines({to}), ElementsAre("20/May/2010"));
}

TEST_F(DeliveryEntry, ThePanelMovesAndHidesAndDeleteTakesTheDeliveryShown)
{
    addDelivery(1, 1, may, {{1, 1, 5, 5, 1200}});
    addDelivery(2, 1, may, {{1, 1, 6, 6, 1200}});
    type("{F5}{F12}");
    EXPECT_EQ(get("fraExisting")->x(), 0);
    EXPECT_FALSE(enabled("cmddelete"));
    fill("txtDeliverySearch", "a1{Down}{Down}");
    click("cmdAll");
    type("{F11}");
    EXPECT_EQ(focused(), "cmdadd");
    for (const bool sure : {false, true}) {
        EXPECT_EQ(count("GOODS_EXIT"), 2);
        prompts.answer("Are you sure to Delete this Entry", sure);
        prompts.onModal("frmDeliveryCode", [](Form&) { type("{Enter}"); });
        click("cmddelete");
    }
    EXPECT_THAT(select("SELECT EXIT_NUMBER FROM GOODS_EXIT UNION ALL SELECT NOOFBAGS FROM GOODS_EXIT_DETAIL"),
                ElementsAre("2", "6"));
}

} // namespace
} // namespace zovrek
