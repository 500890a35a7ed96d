#include "finance/loan_store.h"
#include "finance/recovery_store.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::Not;

// RAM LAL (no rate) holds WHRs 245 (DEPOSIT_ID 1) and 24 (2); SHYAM TRADERS (12 %) holds the opening WHR 2.2
// (3).
class Lending : public WindowTest {
protected:
    Lending()
    {
        addMasters();
        db.run("UPDATE PARTY_MASTER SET INT1 = 12 WHERE PARTY_ID = 2");
        db.run("INSERT INTO ALL_TRANS (ALL_TRANSECTION) VALUES (1311)");
        addDeposit(
            245, 1, {2009, 12, 5},
            {{.bags = 60, .weight = 60, .rate = 1000}, {.item = 2, .bags = 20, .weight = 20, .rate = 2000}});
        addDeposit(24, 1, {2009, 4, 5}, {{.bags = 8, .weight = 8, .rate = 1000}});
        addDeposit(2.2_d, 2, {2009, 3, 1}, {{.bags = 50, .weight = 50, .rate = 1000}}, {{"WHR_NEW", "Old"}});
    }

    Id lendToRam() { return loans.save({}, {1, 1, {75, {2010, 1, 1}, {2010, 3, 31}}}); }
    Id lendToShyam() { return loans.save({}, {2, 3, {80, {2010, 5, 1}}}); }

    void showSaved(const QString& party, const QString& number)
    {
        choose("cboParties", party);
        choose("cboVNO", number);
    }

    void visitAnotherWindow()
    {
        const QString window = active().objectName();
        open("frmCityMaster");
        open(window);
    }

    LoanStore loans{db};
    RecoveryStore recoveries{db};
};

TEST_F(Lending, ALoanIsEnteredByKeysAndPostsNothing)
{
    open("frmLoanDetail");
    type("{Enter}ra");
    keepPicture(active(), "frmLoanDetail-parties");
    type("{Enter}245");
    keepPicture(active(), "frmLoanDetail-receipts");
    EXPECT_EQ(text("lblDetail"), "MOHAN LAL, Main Road");
    type("{Enter}7");
    EXPECT_EQ(text("txtLoanAmt"), "7000");
    type("-5{Enter}1/1/2010{Enter}31/3/2010{Enter}");
    EXPECT_EQ(text("txtRepayment"), "77543");
    keepPicture(active(), "frmLoanDetail");
    type("80000{Alt+S}");

    EXPECT_THAT(prompts.texts(), ElementsAre("Loan Number\n245-01012010-1312-1"));
    EXPECT_THAT(
        select("SELECT * FROM LOAN_DETAILS"),
        ElementsAre("1|1|1312|245|100000|75|245-01012010-1312-1|2010-01-01|January|1|2010|January-2010|"
                    "75000|Rs. Seventy Five Thousand only|211.3875|75|75000|Rs. Seventy Five Thousand only|"
                    "74713.6125|Rs. Seventy Four Thousand Seven Hundred Thirteen and Sixty One paise only|"
                    "2010-03-31|90|77543|Rs. Seventy Seven Thousand Five Hundred Forty Three only|"
                    "2010-03-31"));
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);
    EXPECT_EQ(text("cmdadd"), "&Add");
}

TEST_F(Lending, TypingReachesANamesakeAndOnlyThePartysOwnReceipts)
{
    db.run("INSERT INTO PARTY_MASTER (PARTY_ID, PARTY_NAME, FATHER_NAME) VALUES (3, 'RAM LAL', 'HARI')");
    open("frmLoanDetail");
    type("{Enter}ram{Down}{Enter}");
    EXPECT_EQ(text("lblDetail"), "HARI");
    fill("cboParty", "ram{Enter}2{Enter}");
    EXPECT_EQ(text("cboWHR"), "24");
    EXPECT_EQ(text("txtWHRValue"), "8000");
}

TEST_F(Lending, ALoanNeedsItsPartysReceiptAndDatesInOrder)
{
    open("frmLoanDetail");
    type("{Enter}{Tab}nobody{Tab}");
    EXPECT_THAT(prompts.texts(), ElementsAre(" Choice is Must ", "Please Select a Party..."));
    EXPECT_EQ(focused(), "cboParty");

    type("ram{Enter}245{Enter}75");
    fill("cboParty", "shyam traders{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("WHR selection needed"));
    EXPECT_THROW(loans.save({}, {2, 1, {75, {2010, 1, 1}}}), Refusal);

    fill("cboWHR", "{Down}{Enter}{Enter}{Enter}17/6/2010{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::invalidDateRange));
    EXPECT_EQ(count("LOAN_DETAILS"), 0);

    click("chkDueDate");
    type("{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Loan Number\n2.2-18062010-1314-1"));
    EXPECT_THAT(select("SELECT REPAYMENT_DATE, DUE_DATE, DUE_DAYS, REPAYMENT_AMT FROM LOAN_DETAILS"),
                ElementsAre("NULL|NULL|1|37512"));
}

TEST_F(Lending, AFailedSaveAnnouncesNoNumber)
{
    db.runScript(
        "CREATE TRIGGER FULL BEFORE INSERT ON LOAN_DETAILS BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    open("frmLoanDetail");
    type("{Enter}ram{Enter}245{Enter}75{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"disk full", "Error Prompt", Icon::Critical}));
    EXPECT_EQ(text("txtLoanAmt"), "75000");
}

TEST_F(Lending, AfterPrintThePartyIsChosenAgainAndTheReceiptStays)
{
    open("frmLoanDetail");
    type("{Enter}ram{Enter}245{Enter}75{Alt+P}");
    EXPECT_EQ(active().objectName(), "rptLoanDetail");
    active().unload();
    open("frmLoanDetail");
    type("{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Please Select a Party...", " Choice is Must "));
    type("{Down}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Loan Number\n245-18062010-1312-1"));
}

TEST_F(Lending, AnEditMovesTheLoanAndItsRecoveriesButKeepsTheNumber)
{
    recoveries.save({}, {.loan = lendToRam(), .date = {2010, 2, 1}, .instalment = 500});
    db.run("UPDATE PARTY_MASTER SET INT1 = 0 WHERE PARTY_ID = 1");
    open("frmLoanDetail");
    showSaved("RAM LAL", "245-01012010-1312-1");
    EXPECT_EQ(text("txtRepayment"), "77543");
    keepPicture(active(), "frmLoanDetail-shown");

    type("{Alt+E}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("WHR selection needed"));
    EXPECT_EQ(text("txtRepayment"), "75000");
    fill("cboParty", "sh{Enter}2{Enter}{Enter}2/2/2010{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::invalidDateRange)) << "after its recovery";
    fill("dtpLoanDate", "1/2/2010{Alt+S}");
    EXPECT_THAT(select("SELECT LOAN_NO, PARTY_ID, ALL_TRANSECTION, RECEIPT_NO, MONTH_YEAR, LOAN_AMT, "
                       "REPAYMENT_AMT FROM LOAN_DETAILS"),
                ElementsAre("245-01012010-1312-1|2|1314|2.2|February-2010|37500|38227"));
    EXPECT_THAT(select("SELECT PARTY_ID FROM LOAN_RECOVERY"), ElementsAre("2"));
}

TEST_F(Lending, ARecoveryProposesItsInterestAndHoldsItsLoan)
{
    lendToShyam();
    open("frmRecovery");
    EXPECT_THAT(get<ListControl>("cboParty")->entries(), ElementsAre(ListEntry{2, "SHYAM TRADERS"}));
    type("{Enter}s{Enter}{Down}");
    keepPicture(active(), "frmRecovery-loans");
    type("{Enter}{Enter}20000");
    EXPECT_EQ(text("txtLoanAmt"), "40000");
    EXPECT_EQ(text("txtInterest"), "322");
    fill("dtpRecoveryDate", "12/7/2010{Enter}");
    EXPECT_EQ(text("txtInterest"), "480");
    keepPicture(active(), "frmRecovery");
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM LOAN_RECOVERY"),
                ElementsAre("1|1|2|2.2-01052010-1314-1-1|2010-07-12|20000|480|0"));
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);

    open("frmLoanDetail");
    showSaved("SHYAM TRADERS", "2.2-01052010-1314-1");
    prompts.answer("Are you sure to Delete this Entry", true);
    click("cmddelete");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Shared Information Must not be Deleted",
                                                        "SYS Error 1003", Icon::Critical}));

    EXPECT_THAT(
        printedText(open("rptLoanStatement")),
        Says("2.2-01052010-1314-1-1 | 12/Jul/2010 | 20,000.00 | 480.00 | 0.00 | 20,480.00 | 20,000.00"));
}

TEST_F(Lending, ARecoveryIsRefusedWithoutLoanOrAmountOrBeforeItsLoan)
{
    lendToRam();
    lendToShyam();
    open("frmRecovery");
    type("{Enter}{Alt+S}");
    type("ram{Enter}{Down}{Enter}");
    fill("cboParty", "shyam traders{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust, messages::choiceIsMust));

    fill("cboLoan", "{Down}{Enter}{Alt+S}");
    fill("dtpRecoveryDate", "30/4/2010{Enter}100{Alt+S}");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(messages::pleaseEnter("Installment"), messages::invalidDateRange));
    EXPECT_EQ(count("LOAN_RECOVERY"), 0);
}

TEST_F(Lending, ARecoveryDoesNotPassToTheLoanThatTookADeletedOnesKey)
{
    const Id loan = lendToShyam();
    open("frmRecovery");
    type("{Enter}s{Enter}{Down}{Enter}{Enter}20000");
    loans.remove(loan);
    ASSERT_EQ(lendToRam(), loan);
    visitAnotherWindow();
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    EXPECT_EQ(count("LOAN_RECOVERY"), 0);
}

TEST_F(Lending, ARecoveryIsEditedWithItsTypedInterestAndDeleted)
{
    const Id loan = lendToShyam();
    recoveries.save({}, {.loan = loan, .date = {2010, 7, 12}, .instalment = 20000, .interest = 480});
    open("frmRecovery");
    showSaved("SHYAM TRADERS", "2.2-01052010-1314-1-1");
    type("{Alt+E}{Enter}{Enter}450{Enter}25.5");
    EXPECT_FALSE(enabled("cboParty") || enabled("cboLoan"));
    visitAnotherWindow();
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM LOAN_RECOVERY"),
                ElementsAre("1|1|2|2.2-01052010-1314-1-1|2010-07-12|20000|450|25.5"));

    showSaved("SHYAM TRADERS", "2.2-01052010-1314-1-1");
    prompts.answer("Delete this Entry", true);
    click("cmddelete");
    loans.remove(loan);
    EXPECT_EQ(count("LOAN_DETAILS"), 0);
}

TEST_F(Lending, TheLoanStatementTotalsEachLoanOnce)
{
    lendToRam();
    lendToShyam();
    Form& window = open("rptLoanDetail");
    EXPECT_EQ(reportIn(window)->rows().size(), 3);
    EXPECT_THAT(
        printedText(window),
        Says("Total (loans : 2) | 1,15,000.00 | 324.13 | 115.00 | 1,15,000.00 | 1,14,560.87 | 1,17,556.00"));

    choose("cboParty", "RAM LAL");
    click("cmdShow");
    EXPECT_THAT(printedText(window), Says("Total (loans : 1) | 75,000.00"));
}

TEST_F(Lending, TheRecoveryStatementFollowsTheChosenOption)
{
    const Id ram = lendToRam(), shyam = lendToShyam();
    recoveries.save({}, {.loan = ram, .date = {2010, 3, 1}, .instalment = 5000});
    recoveries.save({}, {.loan = shyam, .date = {2010, 6, 1}, .instalment = 1000, .penalty = 50});
    recoveries.save({}, {.loan = ram, .date = {2010, 2, 1}, .instalment = 10000, .interest = 121});
    Form& window = open("rptLoanStatement");
    EXPECT_THAT(printedText(window), Says("01/Mar/2010 | 5,000.00 | 0.00 | 0.00 | 5,000.00 | 60,000.00"));
    EXPECT_THAT(printedText(window), Says("Grand total | 16,000.00 | 121.00 | 50.00 | 16,171.00\n"));

    choose("cboParty", "SHYAM TRADERS");
    choose("cboNumber", "245-01012010-1312-1");
    click("cmdShow");
    EXPECT_THAT(printedText(window), testing::AllOf(Says("at 12 %"), Not(Says("RAM LAL"))));
    click("optVoucher");
    click("cmdShow");
    EXPECT_THAT(printedText(window), testing::AllOf(Says("at 13.75 %"), Not(Says("SHYAM"))));
    keepPicture(window, "rptLoanStatement");
}

} // namespace
} // namespace zovrek
