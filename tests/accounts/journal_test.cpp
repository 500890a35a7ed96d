#include "accounts/journal.h"
#include "printing/ui/report_viewer.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class JournalTest : public WindowTest {
protected:
    QStringList rows()
    {
        return select("SELECT VOUCHER_NO_TXT, LEDGER_ID, DEBIT, CREDIT, BANK_CASH FROM TRANSECTION_MASTER");
    }

    Journal journal{context};
    Id wages = addLedger("WAGES", 9);
    Id power = addLedger("POWER", 10);
    QDate day{2010, 1, 15};
};

TEST_F(JournalTest, TheBalancingRowIsTheSumOfTheRowsWritten)
{
    journal.post({.kind = VoucherKind::Payment,
                  .transaction = 1,
                  .number = 1,
                  .date = day,
                  .lines = {{wages, 10.005_d}, {power, 0.004_d}, {power, 10.005_d}},
                  .account = cashLedger});
    journal.post({.kind = VoucherKind::DepositCharges,
                  .transaction = 2,
                  .number = 2.2_d,
                  .date = day,
                  .lines = {{wages, 50}},
                  .account = cashLedger,
                  .mode = "CASH"});
    journal.post({.kind = VoucherKind::PartyCharges,
                  .transaction = 3,
                  .number = 1,
                  .date = day,
                  .lines = {{wages, 0}},
                  .account = cashLedger});
    EXPECT_THAT(rows(), ElementsAre("PV-1|11|10.01|0|BANK", "PV-1|12|10.01|0|BANK", "PV-1|1|0|20.02|CASH",
                                    "WH-2.2|11|0|50|CASH", "WH-2.2|1|50|0|CASH"));
    EXPECT_THAT(
        select(
            "SELECT MONTH, GROUP_ID, PREPARED_BY, L_HOST FROM TRANSECTION_MASTER WHERE TRANS_ID IN (3, 4)"),
        ElementsAre("January-2010-3|5|0|NULL", "January-2010-4|9|NULL|counter"));
}

TEST_F(JournalTest, WhatCannotBePostedWholeLeavesNoRow)
{
    const auto post = [&](VoucherKind kind, std::vector<PostingLine> lines, Id account) {
        journal.post(
            {.kind = kind, .transaction = 1, .number = 1, .date = day, .lines = lines, .account = account});
    };
    EXPECT_THROW(post(VoucherKind::Journal, {{wages, 100}, {power, 99, Side::Credit}}, 0), Error);
    EXPECT_THROW(post(VoucherKind::Payment, {{wages, 100}, {power, -30}}, cashLedger), Error);
    EXPECT_THROW(post(VoucherKind::Payment, {{wages, 100}}, 999), Error);
    EXPECT_THROW(post(VoucherKind::Payment, {{wages, 9'999'999'999'999.99_d}, {power, 0.02_d}}, cashLedger),
                 Error);
    EXPECT_THAT(rows(), testing::IsEmpty());
}

TEST_F(JournalTest, APurchaseAndPartyChargesOfOneNumberDoNotMeet)
{
    journal.post({.kind = VoucherKind::Purchase,
                  .number = 1,
                  .date = day,
                  .lines = {{power, 120}},
                  .account = purchaseLedger,
                  .mode = "CASH"});
    journal.post({.kind = VoucherKind::PartyCharges,
                  .transaction = 1,
                  .number = 1,
                  .date = day,
                  .lines = {{wages, 75}},
                  .account = cashLedger,
                  .mode = "CASH"});
    journal.remove(1, VoucherKind::Payment);
    journal.removePurchase(1);
    EXPECT_THAT(rows(), ElementsAre("V-1|11|0|75|CASH", "V-1|1|75|0|CASH"));
}

TEST_F(JournalTest, TheSlipShowsTheLinesEvenAfterTheirLedgerHasMoved)
{
    addMasters();
    journal.post({.kind = VoucherKind::Payment,
                  .transaction = 1,
                  .number = 1,
                  .date = day,
                  .lines = {{wages, 123400}, {power, 50.5_d}},
                  .account = cashLedger,
                  .partyName = "गोपाल हम्माल",
                  .narration = "Loading of three trucks"});
    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 10 WHERE LEDGER_ID = ?", wages);
    prompts.onModal("frmReport", [](Form& window) {
        EXPECT_THAT(printedText(window),
                    testing::AllOf(Says("1 | WAGES | INDIRECT EXPENSES | 1,23,400.00"),
                                   Says("Total | 1,23,450.50"), Says("Cash / Bank CASH")));
        keepPicture(window, "frmReport");
        keepPages(*reportIn(window), "rptPaymentVoucher");
        type("{Esc}");
        EXPECT_FALSE(window.isVisible());
    });
    showReportFile(context, voucherSlipLayout, journal.slipRows(1, VoucherKind::Payment));
}

} // namespace
} // namespace zovrek
