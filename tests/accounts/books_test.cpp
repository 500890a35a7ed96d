#include "accounts/voucher_store.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class Books : public WindowTest {
protected:
    Books()
    {
        addMasters();
        // Saved out of the order of their dates.
        VoucherStore{context, VoucherKind::Payment}.save(
            {}, {.date = {2010, 2, 28}, .lines = {{salary, 0.1_d}, {salary, 0.2_d}}, .account = cashLedger});
        VoucherStore journals{context, VoucherKind::Journal};
        journals.save(
            {}, {.date = {2010, 1, 15},
                 .lines = {{salary, 1000}, {bank, 400, Side::Credit}, {cashLedger, 600, Side::Credit}}});
        journals.save({}, {.date = {2010, 2, 5},
                           .lines = {{salary, 250.5_d}, {bank, 250.5_d, Side::Credit}},
                           .partyName = "Mohan",
                           .narration = "Advance"});
    }

    QString show(const QString& option, const QString& list = {}, const QString& entry = {})
    {
        click(option);
        if (!list.isEmpty())
            choose(list, entry);
        click("cmdReport");
        return printedText(active());
    }
    void openFebruary()
    {
        open("rptLedger");
        fill("dtpDateFrom", "1/2/2010");
        fill("dtpDateTo", "28/2/2010");
    }

    Id bank = addLedger("CITY BANK", 1, 5000);
    Id salary = addLedger("SALARY", 10);
    Id capital = addLedger("CAPITAL", 3, 4000, "Cr");
};

TEST_F(Books, TheBankBookOpensWithWhatCameBefore)
{
    openFebruary();
    EXPECT_EQ(reportIn(active()), nullptr);
    const QString book = show("optBank", "cboBank", "CITY BANK");
    EXPECT_THAT(book,
                AllOf(Says("Bank Book"), Says("From 01-Feb-2010 TO 28-Feb-2010"),
                      Says("CITY BANK   (BANK ACCOUNTS)\n"
                           "Opening balance | 4,600.00 Dr\n"
                           "05/Feb/2010 | J-2 | Journal Voucher | Mohan | Advance | 250.50 | 4,349.50 Dr\n"
                           "Total and closing balance | 0.00 | 250.50 | 4,349.50 Dr\nGrand total")));
    keepPicture(active(), "rptLedger");

    EXPECT_EQ(show("optCash"), book);
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
}

TEST_F(Books, EachSelectionTakesItsOwnRows)
{
    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 9 WHERE LEDGER_ID = ?", salary);
    openFebruary();
    EXPECT_THAT(show("optDetailed"),
                AllOf(Says("Detail From 01-Feb-2010"),
                      Says("(CAPITAL ACCOUNT)\nOpening balance | 4,000.00 Cr"),
                      Says("Grand total | 250.80 | 250.80 | 1,000.00 Dr"), Not(Says("MEDICINE PURCHASE"))));
    QStringList order;
    for (const Row row : reportIn(active())->rows())
        order << row["LEDGER_NAME"].text() + ' ' + row["VOUCHER_NO_TXT"].text();
    EXPECT_THAT(order,
                ElementsAre("CAPITAL OPENING", "CASH OPENING", "CASH PV-1", "CITY BANK OPENING",
                            "CITY BANK J-2", "SALARY OPENING", "SALARY J-2", "SALARY PV-1", "SALARY PV-1"));

    EXPECT_THAT(show("optGroup", "cboGroup", "DIRECT EXPENSES"),
                AllOf(Says("Advance | 250.50 | 1,250.50 Dr\n"
                           "28/Feb/2010 | PV-1 | Payment Voucher | 0.10 | 1,250.60 Dr\n"
                           "28/Feb/2010 | PV-1 | Payment Voucher | 0.20 | 1,250.80 Dr"),
                      Not(Says("CITY BANK"))));
    EXPECT_THAT(show("optLedger", "cboLedger", "CAPITAL"), Says("Grand total | 0.00 | 0.00 | 4,000.00 Cr"));
    EXPECT_THAT(show("optCash", "cboCash", "CASH"), Says("Grand total | 0.00 | 0.30 | 600.30 Cr"));
    EXPECT_THAT(show("optVoucherType", "cboVoucherType", "JOURNAL"),
                AllOf(Says("Ledger of Voucher type = 'JOURNAL' From"),
                      Says("(BANK ACCOUNTS)\nOpening balance | 400.00 Cr"), Not(Says("CAPITAL")),
                      Not(Says("PV-1"))));
    EXPECT_THAT(show("optVoucherType", "cboVoucherType", "PAYMENT"), Not(Says("Opening balance")));
}

TEST_F(Books, AReversedPeriodWarnsAndIsReadInOrder)
{
    open("rptLedger");
    fill("dtpDateTo", "15/1/2010{Tab}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Invalid Date Range...", {}, Icon::Critical}));
    fill("dtpDateFrom", "{Right}{Tab}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Invalid Date Range..."));
    type("{Tab}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Invalid Date Range..."));
    EXPECT_THAT(show("optBank", "cboBank", "CITY BANK"),
                AllOf(Says("From 15-Jan-2010 TO 18-Jun-2010"), Says("Opening balance | 5,000.00 Dr"),
                      Says("Grand total | 0.00 | 650.50 | 4,349.50 Dr")));
}

TEST_F(Books, TheTrialBalanceCountsEveryLedgerWithAFigure)
{
    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 9 WHERE LEDGER_ID = ?", salary);
    EXPECT_THAT(printedText(open("rptTrialBalance")),
                AllOf(Says("SHRI RAM WAREHOUSE\nTrial Balance\nAll entries since the books began"),
                      Says("CITY BANK | 5,000.00 Dr | 650.50 | 4,349.50\n"),
                      Says("CAPITAL ACCOUNT\nCAPITAL | 4,000.00 Cr | 4,000.00\n"),
                      Says("\nDIRECT EXPENSES\nSALARY | 1,250.80 | 1,250.80\n"),
                      Says("Grand total | 1,000.00 Dr | 1,250.80 | 1,250.80 | 5,600.30 | 4,600.30"),
                      Says("Difference between the totals : 1,000.00 Dr"), Not(Says("MEDICINE PURCHASE"))));
}

} // namespace
} // namespace zovrek
