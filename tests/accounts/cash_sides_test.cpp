#include "accounts/ui/voucher_grid.h"
#include "accounts/voucher_store.h"
#include "deposit/deposit_store.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::AllOf;
using testing::Contains;

// Money received is a debit to cash or bank, money paid a credit, as every reader of the books expects.
class CashSides : public WindowTest {
protected:
    CashSides() { addMasters(); }

    // The Opening cell of that ledger's row, as the voucher window shows voucher 1 of its kind.
    QString shownBalance(const QString& window, const QString& ledger)
    {
        open(window);
        choose("cboVoucherNos", "1");
        for (const QString& line : cells("vsFlexDetails", {VoucherGrid::AccountHead, VoucherGrid::Opening}))
            if (line.section('|', 0, 0) == ledger)
                return line.section('|', 1);
        return {};
    }

    QString book(const QString& option, const QString& list, const QString& entry)
    {
        open("rptLedger");
        fill("dtpDateFrom", "1/4/2010");
        fill("dtpDateTo", "31/3/2011");
        click(option);
        choose(list, entry);
        click("cmdReport");
        return printedText(active());
    }

    Id bank = addLedger("CITY BANK", 1, 1000);
    Id wages = addLedger("WAGES", 9);
    Id rent = addLedger("RENT RECEIVED", 8);
};

TEST_F(CashSides, APaymentLowersTheBankAndAReceiptRaisesIt)
{
    VoucherStore{context, VoucherKind::Payment}.save(
        {}, {.date = {2010, 6, 1}, .lines = {{wages, 75}}, .account = bank});
    EXPECT_EQ(shownBalance("frmVoucherPayment", "CITY BANK"), "925.00 Dr.");
    EXPECT_EQ(shownBalance("frmVoucherPayment", "WAGES"), "75.00 Dr.");

    VoucherStore{context, VoucherKind::Receipt}.save(
        {}, {.date = {2010, 6, 2}, .lines = {{rent, 200}}, .account = bank});
    EXPECT_EQ(shownBalance("frmVoucherReceipt", "CITY BANK"), "1125.00 Dr.");
    EXPECT_EQ(shownBalance("frmVoucherReceipt", "RENT RECEIVED"), "200.00 Cr.");

    EXPECT_THAT(book("optBank", "cboBank", "CITY BANK"),
                AllOf(Says("Opening balance | 1,000.00 Dr\n"),
                      Says("| PV-1 | Payment Voucher | 75.00 | 925.00 Dr\n"),
                      Says("| RV-1 | Receipt Voucher | 200.00 | 1,125.00 Dr\n"),
                      Says("Total and closing balance | 200.00 | 75.00 | 1,125.00 Dr")));
}

TEST_F(CashSides, ChargesPaidInCashAreReceivedOnTheDebitSideOfTheCashBook)
{
    const Id hamali = addLedger("HAMMALI", 26), weighing = addLedger("WEIGHING", 27);
    DepositStore{context, regularDeposit}.save(
        {}, {.header = {.number = 1, .date = {2010, 6, 18}, .party = {2}, .hologram = "1"},
             .lines = {{{1}, {1}, {1}, 50, 40, 1125, 12, "", {{2010, 6, 18}, {2010, 9, 17}}}},
             .charges = {.lines = {{{hamali}, 50}, {{weighing}, 30}}, .mode = "CASH"}});
    EXPECT_THAT(
        select("SELECT LEDGER_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER ORDER BY TRANS_ID"),
        testing::ElementsAre(QString("%1|0|50").arg(hamali), QString("%1|0|30").arg(weighing), "1|80|0"));
    EXPECT_THAT(book("optCash", "cboCash", "CASH"),
                Says("Total and closing balance | 80.00 | 0.00 | 80.00 Dr"));
    EXPECT_THAT(book("optLedger", "cboLedger", "HAMMALI"),
                Says("Total and closing balance | 0.00 | 50.00 | 50.00 Cr"));
    EXPECT_THAT(select("SELECT GROUP_ID, EFFECT_ON FROM GROUP_MASTER WHERE GROUP_ID IN (26, 27)"),
                AllOf(Contains("26|CR"), Contains("27|CR")));

    QStringList balances;
    for (const Row row : reportIn(open("rptTrialBalance"))->rows())
        balances << row["LEDGER_NAME"].text() + ' ' + row["SUM_DR"].text() + ' ' + row["SUM_CR"].text();
    EXPECT_THAT(balances,
                testing::ElementsAre("CITY BANK 0 0", "CASH 80 0", "WEIGHING 0 30", "HAMMALI 0 50"));
    keepPages(*reportIn(active()), "rptTrialBalance");
}

} // namespace
} // namespace zovrek
