#include "accounts/ui/voucher_grid.h"
#include "support/window_test.h"

#include <QTest>

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VoucherWindows : public WindowTest {
protected:
    QStringList journal()
    {
        return select("SELECT VOUCHER_NO_TXT, LEDGER_NAME, DEBIT, CREDIT FROM TRANSECTION_MASTER"
                      " JOIN LEDGER_MASTER USING (LEDGER_ID) ORDER BY TRANS_ID");
    }
    QStringList lines()
    {
        return cells("vsFlexDetails", {VoucherGrid::AccountHead, VoucherGrid::Opening, VoucherGrid::DrCr,
                                       VoucherGrid::Debit, VoucherGrid::Credit});
    }
    QString totals() { return text("LblDebit") + '|' + text("LblCredit"); }

    // From the ledger box: finds the ledger, types over the amount and inserts the line.
    void typeLine(const QString& ledger, const QString& amount)
    {
        type(ledger + "{Enter}{Down}{Enter}" + amount + "{Enter}{Enter}");
    }
    Id saveVoucher(VoucherKind kind, std::vector<PostingLine> lines, Id account = 0)
    {
        return VoucherStore{context, kind}.save(
            {}, {.date = {2009, 1, 15}, .lines = std::move(lines), .account = account, .narration = "Old"});
    }

    Id wages = addLedger("WAGES", 9);
    Id power = addLedger("POWER", 10);
    Id rent = addLedger("RENT RECEIVED", 8, 500, "Cr");
    Id bank = addLedger("CITY BANK", 1, 5000);
    Id salary = addLedger("SALARY", 10);
};

TEST_F(VoucherWindows, APaymentByKeysIsPostedAndItsSlipShown)
{
    open("frmVoucherPayment");
    type("{Alt+P}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Please Select Voucher"));
    type("{Alt+A}15/1/2010{Enter}{Enter}");
    prompts.answer("Any more Payments!!!", true);
    typeLine("wa", "1,00");
    prompts.answer("Any more Payments!!!", false);
    typeLine("PO", "-50.004");
    EXPECT_THAT(lines(), ElementsAre("WAGES|0.00 Cr.|Dr|100.00|", "POWER|0.00 Cr.|Dr|50.00|", "||||"));
    EXPECT_EQ(totals(), "150.00|0.00");

    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(selectBankOrCash));
    EXPECT_EQ(focused(), "cboBank");
    type("{Down}{Enter} Gopal {Enter}771{Enter}Loading{Enter}");
    EXPECT_EQ(focused(), "cmdPrint");
    keepPicture(active(), "frmVoucherPayment");
    prompts.onModal("frmReport", [](Form& slip) {
        EXPECT_EQ(reportIn(slip)->rows().size(), 2);
        EXPECT_THAT(printedText(slip), testing::AllOf(Says("PV-1"), Says("Total | 150.00")));
    });
    type("{Alt+S}");
    EXPECT_THAT(journal(), ElementsAre("PV-1|WAGES|100|0", "PV-1|POWER|50|0", "PV-1|CASH|0|150"));
    EXPECT_THAT(select("SELECT DISTINCT VOUCHER_DATE, PARTY_NAME, CHEQUE_NO, NARRATION1, VOUCHER_ID"
                       " FROM TRANSECTION_MASTER"),
                ElementsAre("2010-01-15|Gopal|771|Loading|6"));
    EXPECT_EQ(totals(), "0.00|0.00");
    EXPECT_THAT(get<ListControl>("cboVoucherNos")->entries(), ElementsAre(ListEntry{1, "1"}));
    choose("cboVoucherNos", "1");
    EXPECT_THAT(lines(), ElementsAre("WAGES|100.00 Dr.|Dr|100.00|", "POWER|50.00 Dr.|Dr|50.00|",
                                     "CASH|150.00 Cr.|Cr||150.00", "||||"));
    EXPECT_EQ(text("cboBank"), "CASH");
}

TEST_F(VoucherWindows, AnEditedReceiptKeepsItsAccountAndBalancesByItsCells)
{
    saveVoucher(VoucherKind::Receipt, {{rent, 200}, {wages, 30}, {power, 7}}, bank);
    saveVoucher(VoucherKind::Receipt, {{salary, 1}}, cashLedger);
    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 19 WHERE LEDGER_ID = ?", bank);
    open("frmVoucherReceipt");
    fill("cboVoucherNos", "{Down}{Down}");
    EXPECT_EQ(text("cboBank"), "CITY BANK");
    EXPECT_THAT(lines(), ElementsAre("RENT RECEIVED|700.00 Cr.|Cr||200.00", "WAGES|30.00 Cr.|Cr||30.00",
                                     "POWER|7.00 Cr.|Cr||7.00", "CITY BANK|5237.00 Dr.|Dr|237.00|", "||||"));
    keepPicture(active(), "frmVoucherReceipt");

    type("{Alt+E}");
    active().moveTo(get<Control>("vsFlexDetails"));
    type("{Up}{Up}{Up}-10.004{Enter}0{Enter}");
    EXPECT_EQ(totals(), "237.00|17.00");
    // Save takes the cell that is still open.
    type("8.005{Alt+S}");
    EXPECT_THAT(journal(), ElementsAre("RV-2|SALARY|0|1", "RV-2|CASH|1|0", "RV-1|RENT RECEIVED|0|10",
                                       "RV-1|POWER|0|8.01", "RV-1|CITY BANK|18.01|0"));
    EXPECT_THAT(select("SELECT DISTINCT VOUCHER_DATE FROM TRANSECTION_MASTER"), ElementsAre("2009-01-15"));
}

TEST_F(VoucherWindows, ThePickListAlwaysEndsWithALedger)
{
    open("frmVoucherPayment");
    type("{Alt+A}{Enter}{Enter}%{Enter}");
    EXPECT_EQ(focused(), "cboItemCode");

    // Made after the window had filled its box, and with a namesake.
    const Id second = addLedger("CITY BANK", 2, 7);
    fill("cboItemCode", "c{Enter}{Enter}");
    EXPECT_EQ(focused(), "lstLedger");
    keepPicture(active(), "frmVoucherPayment-pick");
    type("{Esc}");
    EXPECT_EQ(text("cboItemCode"), "CASH");
    EXPECT_EQ(text("cmdclose"), "&Cancel");
    type("ci{Enter}{Down}{Down}{Tab}");
    EXPECT_EQ(get<ListControl>("cboItemCode")->chosenId(), second);
    EXPECT_FALSE(get("lstLedger")->isVisible());

    prompts.answer("Invalid Entry. Do you want to Correct !!!", true);
    type("0.004{Alt+I}");
    EXPECT_EQ(focused(), "cboItemCode");
    db.run("DELETE FROM LEDGER_MASTER WHERE LEDGER_ID = ?", second);
    prompts.answer("Do you want to Add New", false);
    type("{Tab}5{Alt+I}");
    EXPECT_THAT(lines(), ElementsAre("||||"));
}

TEST_F(VoucherWindows, ALedgerMadeAfterF2IsInTheBoxOnReturn)
{
    open("frmVoucherJournal");
    prompts.answer("Do you want to Add new Ledger...", true);
    type("{Alt+A}{Enter}{Enter}te{F2}");
    EXPECT_EQ(active().objectName(), "frmLedgerMaster");
    addLedger("TEA", 10);
    open("frmVoucherJournal");
    EXPECT_EQ(focused(), "cboItemCode");
    EXPECT_EQ(text("cboItemCode"), "");
    EXPECT_TRUE(get<ListControl>("cboItemCode")->chooseText("TEA"));
}

TEST_F(VoucherWindows, AJournalProposesWhatIsShortAndSavesOnlyWhenTallied)
{
    open("frmVoucherJournal");
    type("{Alt+A}15/1/2010{Enter}{Enter}");
    typeLine("sal", "1000");
    EXPECT_EQ(focused(), "CboDRCR");
    type("{Enter}");
    EXPECT_EQ(text("TxtCredit"), "1000.00");
    typeLine("city", "400");
    type("{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Please tally Debit and Credit to Save Journal"));
    EXPECT_EQ(focused(), "DTPicker2");

    // The ledger box turns the side back to the short one.
    type("{Enter}d{Enter}cash{Enter}{Down}{Enter}");
    EXPECT_EQ(focused(), "TxtCredit");
    EXPECT_EQ(text("CboDRCR") + '|' + text("txtDebit") + '|' + text("TxtCredit"), "Cr||600.00");
    keepPicture(active(), "frmVoucherJournal");
    type("{Enter}{Enter}");
    EXPECT_EQ(focused(), "txtParty");
    type("Staff{Enter}January{Enter}{Enter}");
    EXPECT_THAT(journal(), ElementsAre("J-1|SALARY|1000|0", "J-1|CITY BANK|0|400", "J-1|CASH|0|600"));
    EXPECT_THAT(
        select("SELECT DISTINCT PARTY_NAME, CHEQUE_NO, NARRATION1, BANK_CASH FROM TRANSECTION_MASTER"),
        ElementsAre("Staff| |January|NULL"));
}

TEST_F(VoucherWindows, AContraIsCorrectedAmongCashAndBanksAndDeleted)
{
    saveVoucher(VoucherKind::Contra, {{bank, 100.5_d}, {bank, 50}, {cashLedger, 150.5_d, Side::Credit}});
    open("frmVoucherContra");
    choose("cboVoucherNos", "1");
    type("{Alt+E}");
    prompts.answer("Do you want to delete this Entry..", true);
    active().moveTo(get<Control>("vsFlexDetails"));
    type("{Down}{Del}");
    EXPECT_EQ(totals(), "150.50|150.50");
    prompts.answer("Do you want to delete this Entry..", true);
    type("{Up}{Up}{Del}");
    EXPECT_EQ(totals(), "100.5|150.5");

    type("wages{Enter}{Alt+I}");
    EXPECT_EQ(focused(), "cboItemCode");
    typeLine("ca", "");
    EXPECT_EQ(focused(), "txtNarration");
    keepPicture(active(), "frmVoucherContra");
    type("{Alt+S}");
    EXPECT_THAT(journal(), ElementsAre("B-1|CITY BANK|100.5|0", "B-1|CASH|0|150.5", "B-1|CASH|50|0"));

    choose("cboVoucherNos", "1");
    prompts.answer("Are you sure to Delete this Contra Voucher", true);
    click("cmddelete");
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(count("ALL_TRANS"), 1);
}

TEST_F(VoucherWindows, DeleteTakesTheLineWhoseNameWasClicked)
{
    saveVoucher(VoucherKind::Payment, {{wages, 1}, {power, 2}, {salary, 4}}, cashLedger);
    open("frmVoucherPayment");
    choose("cboVoucherNos", "1");
    type("{Alt+E}");
    const auto* grid = get<VoucherGrid>("vsFlexDetails");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(1, VoucherGrid::AccountHead).center());
    prompts.answer("Do you want to delete this Entry..", true);
    type("{Del}");
    EXPECT_THAT(cells("vsFlexDetails", {VoucherGrid::AccountHead}),
                ElementsAre("WAGES", "SALARY", "CASH", ""));
}

TEST_F(VoucherWindows, OnlyAListWithVouchersInsistsOnAChoice)
{
    open("frmVoucherReceipt");
    fill("cboVoucherNos", "{Tab}");
    EXPECT_EQ(focused(), "cmdadd");

    saveVoucher(VoucherKind::Payment, {{wages, 5}}, cashLedger);
    open("frmVoucherPayment");
    fill("cboVoucherNos", "{Tab}");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(Message{"Invalid Selection...", "SYS Error 1002", Icon::Exclamation}));
    EXPECT_EQ(focused(), "cboVoucherNos");
    type("{Esc}");
    EXPECT_FALSE(isOpen("frmVoucherPayment"));
}

TEST_F(VoucherWindows, AddWithoutTheLedgersItNeedsClosesTheWindow)
{
    db.run("DELETE FROM LEDGER_MASTER WHERE LEDGER_ID > 10");
    for (const auto& [window, message] :
         {std::pair{"frmVoucherPayment", "Please Create Ledger for Payments... "},
          {"frmVoucherReceipt", "Please Create Ledger for Receipt... "},
          {"frmVoucherContra", "Please Create Ledger for Cash Payments... "}}) {
        open(window);
        type("{Alt+A}");
        EXPECT_THAT(prompts.texts(), ElementsAre(message));
        EXPECT_FALSE(isOpen(window));
    }
}

TEST_F(VoucherWindows, AFailedSaveKeepsTheOldRowsAndTheEntry)
{
    saveVoucher(VoucherKind::Receipt, {{rent, 200}}, bank);
    open("frmVoucherReceipt");
    choose("cboVoucherNos", "1");
    type("{Alt+E}");
    choose("cboBank", "CASH");
    db.runScript("CREATE TEMP TRIGGER FULL BEFORE INSERT ON TRANSECTION_MASTER WHEN NEW.CREDIT > 0"
                 " BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"disk is full", "Error Prompt19", Icon::Critical}));
    EXPECT_THAT(logText("Stkrr.txt"), Says("Receipt Voucher..."));
    EXPECT_THAT(journal(), ElementsAre("RV-1|RENT RECEIVED|0|200", "RV-1|CITY BANK|200|0"));
    EXPECT_EQ(text("cmdadd"), "&Save");
}

TEST_F(VoucherWindows, AFailedSlipLeavesThePaymentSaved)
{
    open("frmVoucherPayment");
    type("{Alt+A}{Enter}{Enter}");
    prompts.answer("Any more Payments!!!", false);
    typeLine("wa", "100");
    // Only the slip reads this table.
    db.runScript("DROP TABLE ZOVREK_SETUP");
    type("{Down}{Alt+S}");
    const std::vector<Message> told = prompts.messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0].text, Says("ZOVREK_SETUP"));
    EXPECT_EQ(told[0].title, "Error Prompt");
    EXPECT_THAT(journal(), ElementsAre("PV-1|WAGES|100|0", "PV-1|CASH|0|100"));
    EXPECT_EQ(text("cmdadd"), "&Add");
    EXPECT_THAT(get<ListControl>("cboVoucherNos")->entries(), ElementsAre(ListEntry{1, "1"}));
}

} // namespace
} // namespace zovrek
