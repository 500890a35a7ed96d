#include "db/lookups.h"
#include "support/book.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

using Databases = StoreTest;

TEST_F(Databases, FractionsComeBackAsTheyWentInAndSumExactly)
{
    addMasters();
    for (const Decimal number : {1.1_d, 2.2_d, 58_d})
        addDeposit(number, 1, context.today(), {{.weight = 0.1_d}});
    EXPECT_THAT(select({"SELECT RECIEPT_NO FROM GOODS_DEPOSIT WHERE RECIEPT_NO >= ?", 1.1_d + 1.1_d}),
                ElementsAre("2.2", "58"));
    EXPECT_TRUE(db.exists(
        "SELECT 1 FROM (SELECT DSUM(TOTALWEIGHT) AS W FROM GOODS_DEPOSIT_DETAIL) WHERE W = ?", 0.3_d));
}

TEST_F(Databases, ATransactionThatIsNotCommittedLeavesNothing)
{
    {
        Transaction outer{db};
        addLedger("KEPT", 9);
        {
            const Transaction inner{db};
            addLedger("DROPPED", 9);
        }
        outer.commit();
    }
    {
        const Transaction abandoned{db};
        addLedger("ABANDONED", 9);
    }
    EXPECT_THAT(select("SELECT LEDGER_NAME FROM LEDGER_MASTER WHERE GROUP_ID = 9"), ElementsAre("KEPT"));
}

TEST_F(Databases, WhatIsTypedIntoASearchIsLiteral)
{
    const Id percent = addLedger("5% CESS", 9), quote = addLedger("D'SOUZA_1", 9);
    addLedger("50 KG BAGS", 9);
    EXPECT_THAT(lookups::ledgers.entries(db, "5%"), ElementsAre(ListEntry{percent, "5% CESS"}));
    EXPECT_THAT(lookups::ledgers.entries(db, "d'souza_"), ElementsAre(ListEntry{quote, "D'SOUZA_1"}));
    for (const char* typed : {"_", "%", "\\", "' OR 1=1 --"})
        EXPECT_THAT(lookups::ledgers.entries(db, typed), testing::IsEmpty()) << typed;
}

TEST_F(Databases, WhatIsStillNamedCannotBeDeletedAndLinesGoWithTheirHeader)
{
    addMasters();
    addDeposit(1, 1, context.today(), {{.bags = 10}});
    addDelivery(1, 1, context.today(), {{.bags = 4}});
    for (const std::string table :
         {"VILLAGE_MASTER", "UNIT_MASTER", "ITEM_MASTER", "GRADE_MASTER", "STACK_MASTER", "GODOWN_MASTER",
          "PARTY_MASTER", "GOODS_DEPOSIT", "GROUP_MASTER"})
        EXPECT_THROW(db.run("DELETE FROM " + table), InUse) << table;
    db.run("DELETE FROM GOODS_EXIT");
    db.run("DELETE FROM GOODS_DEPOSIT");
    EXPECT_EQ(count("GOODS_EXIT_DETAIL") + count("GOODS_DEPOSIT_DETAIL"), 0);
}

} // namespace
} // namespace zovrek
