#include "support/window_test.h"

#include <QTest>

namespace zovrek {
namespace {

using testing::ElementsAre;

constexpr int godownTo = 9, stackTo = 10, date = 12;

class StackTransferEntry : public WindowTest {
protected:
    StackTransferEntry()
    {
        addMasters();
        db.run("INSERT INTO GODOWN_MASTER VALUES (3, 'NEW SHED')");
        addDeposit(4, 1, {2010, 4, 1}, {{1, 1, 10, 8, 1200}, {2, 2, 20, 16, 2000}, {2, 3, 30, 24, 2000}});
        addDeposit(5.5_d, 1, {2010, 4, 1}, {}, {{"WHR_NEW", "Old"}});
        db.run("UPDATE GOODS_DEPOSIT_DETAIL SET BLOCK = 'B' || DETAIL_ID");
        open("frmStackShift");
        startTransfer();
    }

    void startTransfer()
    {
        prompts.onModal("frmSearch", [](Form&) { type("{Down}{Down}{Enter}"); });
        type("{Alt+L}{Alt+E}");
    }

    void enterAt(int row, int column, const QString& keys)
    {
        auto* grid = get<EntryGrid>("msfDetails");
        active().moveTo(grid);
        grid->moveCursorTo(row, column);
        type("{Enter}" + keys);
    }

    QStringList destinations() { return cells("msfDetails", {godownTo, stackTo, date}); }
};

TEST_F(StackTransferEntry, AHalfFilledLineStoresNothingAndAFullSlipSharesOneNumber)
{
    EXPECT_EQ(active().windowTitle(), "Stack Shifting. (Location = G1 - S1 - B1 )");
    type("{Enter}g2{Enter}");
    keepPicture(active(), "frmStackShift-stack");
    type("s{Enter} north {Right}{Enter}");
    keepPicture(active(), "frmStackShift-date");
    type("15{Enter}150{Enter} damp floor {Enter}");
    enterAt(1, godownTo, "g1{Enter}s1{Enter}{Right}{Enter}{Enter}");
    enterAt(2, date, "{Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Improper Selection..."));
    EXPECT_EQ(count("WHR_STACKS"), 0);

    enterAt(2, godownTo, "g1{Enter}s2{Down}{Alt+S}");
    EXPECT_THAT(
        select("SELECT * FROM WHR_STACKS WHERE POS_ID = 1"),
        ElementsAre("1|1|1|1|1|2|3|north|2010-06-15|2010-04-01|2010-06-15|4|1|SH-1|2010-06-15|damp floor|150|"
                    "1|1|B1|0|BOARD-1|1234|192.0.2.7|counter|0||X"));
    EXPECT_THAT(select("SELECT STACK_ID FROM GOODS_DEPOSIT_DETAIL ORDER BY DETAIL_ID"),
                ElementsAre("1", "2", "3"));
    EXPECT_EQ(focused(), "cmdclose");

    // A save that moves nothing takes no number, and a second move starts from the place of deposit again.
    startTransfer();
    type("{Alt+S}");
    startTransfer();
    type("{Enter}g1{Enter}s2{Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Improper Selection..."));
    enterAt(0, date, "{Alt+S}");
    EXPECT_THAT(
        select("SELECT VOUCHER_NO_TXT, STACK_ID_FROM, STACK_ID, SHIFT_DATE, SHIFT_CHARGE FROM WHR_STACKS"),
        ElementsAre("SH-1|1|3|2010-06-15|150", "SH-1|2|1|2010-06-15|150", "SH-1|3|2|2010-06-15|150",
                    "SH-2|1|2|2010-06-18|0"));
}

TEST_F(StackTransferEntry, TheListsInsistOnAChoiceButNeverTrap)
{
    type("{Enter}{Enter}new{Enter}");
    EXPECT_EQ(focused(), "cboGodown");
    fill("cboGodown", "g1{Down}{Tab}{Tab}");
    EXPECT_EQ(focused(), "cboStack");
    EXPECT_EQ(prompts.texts(), QStringList(3, "Improper Selection..."));
    type("{Esc}");
    enterAt(0, date, "{Esc}");
    EXPECT_EQ(focused(), "msfDetails");
    EXPECT_EQ(destinations(), QStringList(3, "||"));

    enterAt(0, godownTo, "{Enter}");
    click("cmdclose");
    EXPECT_FALSE(get("cboStack")->isVisible());
    EXPECT_TRUE(destinations().isEmpty());
    EXPECT_EQ(active().windowTitle(), "Stack Shifting...");
}

TEST_F(StackTransferEntry, AWhrThatWasChangedMeanwhileIsNotTransferred)
{
    type("{Enter}g2{Enter}s{Enter}{Right}{Enter}{Enter}");
    for (const char* change :
         {"UPDATE GOODS_DEPOSIT SET PARTY_ID = 2",
          "UPDATE GOODS_DEPOSIT SET PARTY_ID = 1; UPDATE GOODS_DEPOSIT_DETAIL SET STACK_ID = 2"}) {
        db.runScript(change);
        type("{Alt+S}");
        EXPECT_THAT(prompts.texts(), ElementsAre(Says("The WHR has been changed")));
    }
    EXPECT_EQ(count("WHR_STACKS"), 0);
}

TEST_F(StackTransferEntry, AFailedSaveIsLoggedAndKeepsTheRows)
{
    type("{Enter}g2{Enter}s{Enter}{Right}{Enter}{Enter}");
    prompts.onModal("frmSearch", [](Form&) { type("{Esc}"); });
    type("{Alt+L}");
    auto* grid = get<EntryGrid>("msfDetails");
    prompts.answer("Do you want to delete this Row", true);
    QTest::mouseDClick(mainWindow->windowHandle(), Qt::LeftButton, {},
                       grid->viewport()->mapTo(mainWindow.get(), grid->cellRect(1, godownTo).center()));

    db.runScript(
        "CREATE TRIGGER FULL BEFORE INSERT ON WHR_STACKS BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(testing::Field(&Message::title, "Error Prompt=19")));
    EXPECT_THAT(logText("Catcherr.txt"), Says("-Stack Shifting. (Location = G1 - S1 - B1 )"));
    EXPECT_THAT(destinations(), ElementsAre("G2|S3|18-Jun-2010", "||"));
}

} // namespace
} // namespace zovrek
