#include "accounts/voucher_store.h"
#include "support/book.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class VoucherStoreTest : public StoreTest {
protected:
    VoucherStore payments{context, VoucherKind::Payment};
    VoucherStore journals{context, VoucherKind::Journal};
    Id wages = addLedger("WAGES", 9);
    Voucher payment{.date = {2010, 1, 15}, .lines = {{wages, 100}}, .account = cashLedger};
    Voucher journal{.date = {2010, 1, 15}, .lines = {{wages, 5}, {cashLedger, 5, Side::Credit}}};
};

TEST_F(VoucherStoreTest, NumbersRunPerKindAndOnlyTheNewestComesBack)
{
    for (int saved = 0; saved < 10; ++saved)
        payments.save({}, payment);
    EXPECT_EQ(journals.save({}, journal), 11);
    for (Id key = 2; key <= 8; ++key)
        payments.remove(key);
    EXPECT_THAT(payments.list(), ElementsAre(ListEntry{10, "10"}, ListEntry{9, "9"}, ListEntry{1, "1"}));
    payments.remove(10);
    payments.save({}, payment);
    payments.save(1, payments.load(1));
    EXPECT_THAT(payments.list(), ElementsAre(ListEntry{12, "10"}, ListEntry{9, "9"}, ListEntry{1, "1"}));
    EXPECT_THAT(journals.list(), ElementsAre(ListEntry{11, "1"}));
    EXPECT_EQ(payments.balanceOf(wages)->debitLessCredit, 305);
}

TEST_F(VoucherStoreTest, AVoucherIsNeverReachedThroughAnotherKind)
{
    const Id key = payments.save({}, payment);
    EXPECT_THROW(journals.load(key), Error);
    EXPECT_THROW(journals.save(key, journal), Error);
    journals.remove(key);
    EXPECT_EQ(count("TRANSECTION_MASTER WHERE VOUCHER_NO_TXT = 'PV-1'"), 2);
    EXPECT_EQ(count("TRANSECTION_MASTER"), 2);
}

TEST_F(VoucherStoreTest, VouchersWithoutAmountsPassButUnbalancedOnesDoNot)
{
    payments.save({}, {.date = payment.date, .account = cashLedger});
    journals.save({}, {.date = payment.date});
    journals.save({}, {.date = payment.date, .lines = {{wages, 0}}});
    payment.account = 0;
    EXPECT_THROW(payments.save({}, payment), Refusal);
    journal.lines[0].amount = 5.005_d;
    EXPECT_THROW(journals.save({}, journal), Refusal);
    EXPECT_THAT(
        select("SELECT ALL_TRANSECTION, VOUCHER_NO_TXT, LEDGER_ID, DEBIT, CREDIT FROM TRANSECTION_MASTER"),
        ElementsAre("1|PV-1|1|0|0", "3|J-1|11|0|0"));
    EXPECT_EQ(count("ALL_TRANS"), 3);
}

TEST_F(VoucherStoreTest, AnOpeningWithoutASideIsACredit)
{
    const Id supplier = addLedger("SUPPLIER", 22, 500);
    db.run("UPDATE LEDGER_MASTER SET LEDGER_OPENING_TYPE = NULL WHERE LEDGER_ID = ?", supplier);
    EXPECT_EQ(balanceText(payments.balanceOf(supplier)->debitLessCredit), "500.00 Cr.");
}

} // namespace
} // namespace zovrek
