#include "db/passwords.h"
#include "db/setup_row.h"
#include "deposit/deposit_kind.h"
#include "support/window_test.h"

#include <QFileInfo>
#include <QPainter>

namespace zovrek {
namespace {

using testing::ElementsAre;

class DepositEntry : public WindowTest {
protected:
    DepositEntry()
    {
        addMasters();
        db.run("UPDATE ZOVREK_SETUP SET MIN_MONTHS = 3, WHR_REMARK1 = 'SOUND'");
        readRunSettings(context);
    }

    // Opens the window and starts an entry for RAM LAL, as far as the first cell of the goods.
    void startEntry(const QString& window = "frmGoodsDepositOpening")
    {
        open(window);
        type("{Alt+A}{Enter}{Enter}{Enter}{Enter}ram{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
        ASSERT_EQ(focused(), "vsFlexDetails");
    }

    // From ITEM to BLOCK.
    static void enterWheat()
    {
        type("wh{Enter}{Enter}a{Enter}{Enter}50{Enter}40.5{Enter}{Enter}{Enter}{Enter}{Enter}g1{Enter}s1{"
             "Enter}");
    }

    void load(const QString& number)
    {
        prompts.onModal("frmSearch", [number](Form&) { type(number + "{Down}{Down}{Enter}"); });
        type("{F5}");
        ASSERT_EQ(text("txtrecpt"), number);
    }

    // Edit or Delete, with the answer to the supervisor's password prompt.
    void withPassword(const QString& action, const QString& prompt, const QString& password = "")
    {
        prompts.onModal(prompt, [password](Form&) { type(password + "{Enter}"); });
        type(action);
    }

    void edit(const QString& prompt, const QString& password = "")
    {
        withPassword("{Alt+E}", prompt, password);
    }

    void typeInCell(int row, int column, const QString& keys)
    {
        active().moveTo(goods());
        goods()->moveCursorTo(row, column);
        type(keys);
    }

    EntryGrid* goods() { return get<EntryGrid>("vsFlexDetails"); }

    const Id hamali = addLedger("HAMALI", 26);
    const Id stationery = addLedger("STATIONERY", 27);
};

TEST_F(DepositEntry, AWholeWhrGoesInByKeysIsPrintedAndIsDeletedWithoutATrace)
{
    open("frmGoodsDeposit");
    type("{Enter}");
    EXPECT_EQ(text("txtrecpt"), "1");
    type("{Enter}31/Jan/2011{Enter}{Enter}RL{Enter}ram{Enter}");
    keepPicture(active(), "deposit-parties");
    type("{Enter}{Enter}{Enter}mohan lal{Enter}MP04 GA 1234{Enter}500{Enter}");
    enterWheat();
    type("{Enter}{Enter}{Enter}DAMP{Enter}{Enter}");
    keepPicture(active(), "deposit-items");
    type("{Enter}{Enter}{Enter}20{Enter}10{Enter}1000{Enter}{Enter}{Enter}{Enter}{Enter}");
    keepPicture(active(), "deposit-stacks");
    type("s2{Enter}B3{Enter}");
    EXPECT_THAT(cells("vsFlexDetails", {0, 1, 6, 7, 10, 11, 12}),
                ElementsAre("1|WHEAT|45563|12|31/Jan/2011|29/Apr/2011|DAMP",
                            "2|WHEAT|10000|12|31/Jan/2011|29/Apr/2011|SOUND"));

    prompts.answer("Add/View Expenses", true);
    prompts.answer("add more Expenses", true);
    prompts.answer("add more Expenses", false);
    type("{Alt+2}h{Enter}{Enter}50{Enter}{Enter}s{Enter}{Enter}30{Enter}{Enter}c{Enter}");
    EXPECT_EQ(text("txtTotalGrid"), "80");
    keepPicture(active(), "deposit-charges");

    prompts.answer("Print WHR", true);
    prompts.onModal("frmReport", [](Form& report) {
        keepPages(*reportIn(report), "rptWHR");
        EXPECT_THAT(printedText(report), Says("Total | 70 | 50.500 | 55,563.00"));
    });
    prompts.answer("Print Receipt Voucher", true);
    prompts.onModal("frmReport", [](Form& slip) { EXPECT_EQ(reportIn(slip)->rows().size(), 2); });
    type("{Enter}{Alt+S}");
    EXPECT_THAT(
        select("SELECT DEPOSITOR, HANDOVERTO, OWNER, ADVANCE, KEY_NO1, GROSS_WORDS FROM GOODS_DEPOSIT"),
        ElementsAre("RAM LAL|SELF|MOHAN LAL|500| S1 S2/B3|"
                    "Rs. Fifty Five Thousand Five Hundred Sixty Three only"));
    EXPECT_THAT(select("SELECT TOTALVALUE, DATE_TO, REMARKS FROM GOODS_DEPOSIT_DETAIL"),
                ElementsAre("45563|2011-04-29|DAMP", "10000|2011-04-29|SOUND"));
    EXPECT_THAT(select("SELECT VOUCHER_NO_TXT, LEDGER_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER"),
                ElementsAre("WH-1|11|0|50", "WH-1|12|0|30", "WH-1|1|80|0"));

    load("1");
    keepPicture(active(), "deposit-loaded");
    EXPECT_EQ(text("txtTotal"), "55563");
    prompts.answer("Are you sure to Delete this Entry", true);
    withPassword("{Alt+D}", "frmDepositCode");
    type("{Alt+A}");
    for (const char* table : {"GOODS_DEPOSIT", "GOODS_DEPOSIT_DETAIL", "GOODS_DEPOSIT_CHARGES",
                              "TRANSECTION_MASTER", "ALL_TRANS"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(text("txtrecpt"), "1");
}

TEST_F(DepositEntry, AnEditNeedsThePasswordAndActsOnTheWindowsOwnDeposit)
{
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD1 = ?", storedPassword("boss"));
    addDeposit(7, 1, {2009, 5, 5}, {{.bags = 50, .weight = 40.5_d, .rate = 1125}});
    addDeposit(10'000'001, 2, {2010, 5, 5}, {}, {{"WHR_STATE", "No"}});
    addDelivery(1, 7, {2010, 6, 1}, {{.bags = 30, .weight = 24, .rate = 1125}});
    open("frmGoodsDeposit");
    load("7");
    open("frmGoodsDepositTemp");
    load("10000001");
    edit("frmDepositCodeTemp", "wrong");
    EXPECT_FALSE(isOpen("frmGoodsDepositTemp"));

    open("frmGoodsDeposit");
    const Message refused{"Shared Information Must not be Deleted", "SYS Error 1003", Icon::Critical};
    prompts.answer("Delete this Entry", true);
    withPassword("{Alt+D}", "frmDepositCode", "boss");
    edit("frmDepositCode", "boss");
    type("99");
    typeInCell(0, 3, "29{Alt+S}{F5}");
    EXPECT_THAT(prompts.messages(), ElementsAre(refused, refused));

    prompts.answer("Print WHR", false);
    prompts.answer("Print Receipt Voucher", false);
    typeInCell(0, 3, "45{Alt+S}");
    EXPECT_THAT(select("SELECT L.RECIEPT_NO, PARTY_ID, DEPOSIT_DATE, NOOFBAGS"
                       " FROM GOODS_DEPOSIT JOIN GOODS_DEPOSIT_DETAIL L USING (DEPOSIT_ID)"),
                ElementsAre("7|1|2009-05-05|45"));
}

// Else a clerk who may not change a WHR could delete it and enter it anew with other figures.
TEST_F(DepositEntry, ADeleteNeedsThePasswordAndAWrongOneClosesTheWindow)
{
    logInAs(UserKind::Deposit);
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD1 = ?", storedPassword("boss"));
    struct Case {
        const DepositKind& kind;
        Decimal number;
        Columns marks;
    };
    for (const auto& [kind, number, marks] :
         {Case{regularDeposit, 1, {}}, Case{temporaryDeposit, 10'000'001, {{"WHR_STATE", "No"}}},
          Case{openingDeposit, 1.1_d, {{"WHR_NEW", "Old"}}}}) {
        SCOPED_TRACE(kind.window.toStdString());
        addDeposit(number, 1, {2010, 5, 5}, {{.bags = 50, .weight = 40.5_d, .rate = 1125}}, marks);
        open(kind.window);
        load(number.text());
        withPassword("{Alt+D}", kind.passwordPrompt, "clerk");
        EXPECT_FALSE(isOpen(kind.window));
        EXPECT_EQ(count("GOODS_DEPOSIT"), 1);

        open(kind.window);
        load(number.text());
        prompts.answer("Are you sure to Delete this Entry", true);
        withPassword("{Alt+D}", kind.passwordPrompt, "boss");
        EXPECT_EQ(count("GOODS_DEPOSIT"), 0);
        context.windows.close(kind.window);
    }
}

TEST_F(DepositEntry, AWhrWithoutGoodsLinesLoadsWithTheHeadingRowOnly)
{
    addDeposit(5, 1, {2010, 5, 5}, {});
    addDeposit(6, 1, {2010, 5, 6}, {{.bags = 50, .weight = 40.5_d, .rate = 1125}});
    addDeposit(10'000'001, 1, {2010, 5, 5}, {}, {{"WHR_STATE", "No"}});
    addDeposit(1.1_d, 1, {2010, 5, 5}, {}, {{"WHR_NEW", "Old"}});
    for (const auto& [window, number] : {std::pair{"frmGoodsDeposit", "5"},
                                         {"frmGoodsDepositTemp", "10000001"},
                                         {"frmGoodsDepositOpening", "1.1"}}) {
        SCOPED_TRACE(window);
        open(window);
        EXPECT_EQ(goods()->rows(), 1) << "an empty line to be filled";
        load(number);
        EXPECT_EQ(goods()->rows(), 0);
        keepPicture(active(), QString(window) + "-without-goods");
    }
    open("frmGoodsDeposit");
    load("6");
    EXPECT_THAT(cells("vsFlexDetails", {0, 3}), ElementsAre("1|50"));
    load("5");
    EXPECT_EQ(goods()->rows(), 0);
    edit("frmDepositCode");
    active().moveTo(goods());
    type("{Down}");
    EXPECT_EQ(goods()->rows(), 1) << "the edit can add a line";
}

TEST_F(DepositEntry, SaveStopsAtEachFaultAndPutsTheCursorThere)
{
    addDeposit(5, 1, {2010, 5, 5}, {});
    const auto expectStop = [this](const QString& message, const QString& control, int column = -1) {
        type("{Alt+S}");
        EXPECT_THAT(prompts.texts(), ElementsAre(message));
        EXPECT_EQ(focused(), control);
        if (column >= 0) {
            EXPECT_EQ(goods()->col(), column);
        }
    };
    startEntry();
    enterWheat();
    typeInCell(0, 1, "rice{Tab}");
    typeInCell(0, 11, "soon{Tab}");
    fill("cboDepositor", "nobody");
    fill("txtrecpt", "5");
    expectStop("You have not selected any Depositor...", "cboDepositor");
    type("shy{Enter}{Enter}");
    expectStop("Duplicate Receipt Number...", "txtrecpt");
    type("{Del}");
    expectStop("Please Enter Receipt No.", "txtrecpt");
    type("6");

    // The entry is checked even while a pop-up lies over it.
    prompts.answer("Add/View Expenses", true);
    prompts.answer("add more Expenses", false);
    type("{Alt+2}{Enter}{Enter}10.004{Enter}{Enter}b{Enter}77");
    expectStop("Improper Selection...", "vsFlexDetails", 1);
    type("gram");
    expectStop("Invalid Date Range...", "vsFlexDetails", 11);
    type("30/9");
    expectStop(" Choice is Must ", "cboBank");
    keepPicture(active(), "deposit-bank");

    type("{Down}{Enter}{Enter}");
    fill("txtHologramNo", "5{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Duplicate Hologram Number..."));
    EXPECT_THAT(select("SELECT PARTY_ID, ITEM_ID, DATE_TO, AMOUNT, PAYMENT_MODE, DD_CH_NO, DD_CH_DATE"
                       " FROM GOODS_DEPOSIT_DETAIL JOIN GOODS_DEPOSIT_CHARGES USING (DEPOSIT_ID)"),
                ElementsAre("2|2|2010-09-30|10|BANK|77|2010-06-18"));
}

TEST_F(DepositEntry, ANamesakeIsNeverGuessedAndARenamedPartyShowsItsNewName)
{
    db.run("INSERT INTO PARTY_MASTER (PARTY_ID, PARTY_NAME) VALUES (3, 'RAM LAL')");
    startEntry();
    fill("cboDepositor", "ram lal{Tab}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("You have not selected any Depositor..."));
    // Once the party is taken, a stray arrow key cannot change it.
    type("{Enter}{Down}{Enter}{Shift+Tab}{Shift+Tab}{Up}{Alt+S}");
    EXPECT_THAT(select("SELECT PARTY_ID FROM GOODS_DEPOSIT"), ElementsAre("3"));

    load("1.1");
    open("frmPartyMaster");
    db.run("UPDATE PARTY_MASTER SET PARTY_NAME = 'RAM LAL PATEL' WHERE PARTY_ID = 3");
    open("frmGoodsDepositOpening");
    EXPECT_EQ(text("cboDepositor"), "RAM LAL PATEL");
}

TEST_F(DepositEntry, LeavingAListReplacesNothingAndNoListHoldsTheClerk)
{
    db.run("INSERT INTO GODOWN_MASTER (GODOWN_ID, GODOWN_NAME) VALUES (3, 'EMPTY')");
    startEntry();
    type("{Enter}{Esc}{Enter}{Esc}5{Enter}2{Enter}900{Enter}{Enter}{Enter}{Enter}{Enter}empty{Enter}");
    type("g2{Enter}s9{Enter}{Esc}");
    EXPECT_THAT(prompts.texts(), testing::Each("Improper Selection..."));
    EXPECT_THAT(cells("vsFlexDetails", {1, 2, 5, 6, 8}), ElementsAre("GRAM|A|900||"));
    type("{Enter}{Enter}{Down}{Enter}");
    typeInCell(0, 1, "{Enter}{Down}{Esc}");
    EXPECT_EQ(cells("vsFlexDetails", {1, 5, 6, 8}).front(), "GRAM|900|1800|S3");
    type("{Left}{Enter}{Down}{Enter}");
    EXPECT_EQ(cells("vsFlexDetails", {1, 5, 6}).front(), "WHEAT|1125|2250");

    // The empty row below is no entry to delete.
    prompts.answer("delete this Entry", true);
    type("{Down}{Del}{Up}{Del}");
    EXPECT_THAT(cells("vsFlexDetails", {0, 1}), ElementsAre("1|"));
    typeInCell(0, 8, "{Enter}");
    click("cmdclose");
    EXPECT_EQ(text("cmdadd"), "&Add");
    EXPECT_FALSE(get("cboGodown")->isVisible());
}

TEST_F(DepositEntry, OnlyTheRegularWhrLimitsTheRowsThatKeysAdd)
{
    for (const auto& [window, rows] : {std::pair{"frmGoodsDepositTemp", 3}, {"frmGoodsDeposit", 2}}) {
        startEntry(window);
        enterWheat();
        type("{Enter}{Enter}{Enter}{Enter}");
        enterWheat();
        type("{Enter}{Enter}{Enter}{Enter}{Down}");
        EXPECT_EQ(goods()->rows(), rows);
    }
    type("{Tab}{Shift+Tab}{Down}");
    EXPECT_EQ(goods()->row(), 2);
}

TEST_F(DepositEntry, NeitherSignatureNorChargesPassToTheNextDeposit)
{
    const QString file = platform.folders().data + "/sign.bmp";
    QImage signature{300, 100, QImage::Format_RGB32};
    signature.fill(Qt::white);
    QPainter{&signature}.drawArc(20, 20, 260, 60, 0, 5000);
    ASSERT_TRUE(signature.save(file));

    startEntry();
    enterWheat();
    prompts.answer("add Signature", true);
    prompts.pickFile(file);
    type("{Alt+1}");
    keepPicture(active(), "deposit-signature");
    EXPECT_FALSE(enabled("fraEntry"));
    type("{Alt+1}");
    EXPECT_TRUE(enabled("fraEntry"));
    prompts.answer("Add/View Expenses", true);
    prompts.answer("add more Expenses", false);
    type("{Enter}{Enter}{Enter}50{Enter}{Enter}c{Esc}{Alt+S}");
    startEntry();
    type("{Alt+S}");

    load("1.1");
    EXPECT_EQ(text("txtTotalGrid"), "50");
    load("2.2");
    EXPECT_EQ(text("txtTotalGrid"), "");
    edit("frmDepositCodeOpen");
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT PHOTO_LEN FROM GOODS_DEPOSIT"),
                ElementsAre(QString::number(QFileInfo{file}.size()), "NULL"));
    EXPECT_THAT(select("SELECT DISTINCT VOUCHER_NO_TXT FROM TRANSECTION_MASTER"), ElementsAre("WH-1.1"));
}

} // namespace
} // namespace zovrek
