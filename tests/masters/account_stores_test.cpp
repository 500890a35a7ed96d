#include "masters/account_stores.h"
#include "support/book.h"

namespace zovrek {
namespace {

using AccountStores = StoreTest;

TEST_F(AccountStores, TheFixedAccountsAreKeptWithoutAWindowToo)
{
    GroupStore groups{context};
    EXPECT_THROW(groups.save(27, {{"GROUP_NAME", "OTHER"}}), Refusal);
    EXPECT_THROW(groups.remove(27), Refusal);

    LedgerStore ledgers{context};
    EXPECT_THROW(ledgers.save(cashLedger, {{"LEDGER_NAME", "TILL"}}), InUse);
    EXPECT_THROW(ledgers.remove(cashLedger), InUse);
    ledgers.save(purchaseLedger, {{"LEDGER_NAME", "FUMIGANTS"}});
    EXPECT_THROW(ledgers.remove(purchaseLedger), InUse);
    EXPECT_THAT(ledgers.list(), testing::ElementsAre(ListEntry{1, "CASH"}, ListEntry{10, "FUMIGANTS"}));
}

TEST_F(AccountStores, ASupplierThatFailsLeavesNoAccountAndNoRegisterRow)
{
    const Id deletedCity = 7;
    const Columns supplier{{"VENDOR_NAME", "A"}, {"GROUP_ID", 1}, {"CITY_ID", deletedCity}};
    EXPECT_THROW(SupplierStore{context}.save({}, supplier), Error);
    EXPECT_EQ(count("LEDGER_MASTER"), 2);
    EXPECT_EQ(count("ALL_TRANS"), 0);
    EXPECT_EQ(count("VENDOR_MASTER"), 0);
}

} // namespace
} // namespace zovrek
