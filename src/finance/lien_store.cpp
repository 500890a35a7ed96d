#include "finance/lien_store.h"

#include "db/lookups.h"
#include "finance/loan_rules.h"

namespace zovrek {

namespace {

Query whereCandidate(Query query, LienAction action, Id bank)
{
    return action == LienAction::Mark ? query.add("WHERE D.LEAN_MARK = 'UNLOCK'")
                                      : wherePledgedTo(query, bank);
}

} // namespace

// A header keeps the name that the bank had on the day of the lien. The history still knows a renamed bank.
Query wherePledgedTo(Query query, Id bank)
{
    return query.add(R"(
        WHERE D.LEAN_MARK = 'LOCK'
          AND (D.BANK_NAME = (SELECT BANK_NAME FROM BANK_MASTER WHERE BNO = ?)
               OR ? = (SELECT BNO FROM WHR_LEAN WHERE DEPOSIT_ID = D.DEPOSIT_ID ORDER BY LEAN_ID DESC LIMIT 1)))",
                     bank, bank);
}

ListEntries LienStore::banks()
{
    return db_.entries("SELECT BNO, BANK_NAME FROM BANK_MASTER ORDER BY BNO");
}

Rows LienStore::candidates(LienAction action, Id bank)
{
    const Query listed{R"(
        SELECT D.DEPOSIT_ID, D.RECIEPT_NO, P.PARTY_NAME, D.DEPOSIT_DATE, D.GROSS_VALUE
        FROM GOODS_DEPOSIT D LEFT JOIN PARTY_MASTER P ON P.PARTY_ID = D.PARTY_ID)"};
    return db_.rows(whereCandidate(listed, action, bank).add("ORDER BY D.RECIEPT_NO DESC"));
}

void LienStore::save(const LienChange& change)
{
    if (change.bank == 0)
        throw Refusal(messages::choiceIsMust);
    if (change.deposits.empty())
        throw Refusal(messages::whrSelectionNeeded);

    Transaction transaction{db_};
    const bool marking = change.action == LienAction::Mark;
    const Columns state{{"LEAN_MARK", marking ? "LOCK" : "UNLOCK"}};
    const Columns pledge{{"BANK_NAME", lookups::banks.entry(db_, change.bank).text},
                         {"LEAN_DATE", change.date}};
    const Columns history = state + Columns{{"BNO", change.bank},
                                            {"LEAN_DATE", change.date},
                                            {"LEAN_MONTH", monthName(change.date)},
                                            {"MONTH_YEAR", monthYear(change.date)}};
    Id key = db_.nextKey("WHR_LEAN", "LEAN_ID");
    for (const Id deposit : change.deposits) {
        const std::optional<Record> whr = db_.first(
            whereCandidate("SELECT PARTY_ID, RECIEPT_NO FROM GOODS_DEPOSIT D", change.action, change.bank)
                .add("AND D.DEPOSIT_ID = ?", deposit));
        if (!whr)
            throw Refusal(messages::improperSelection);
        db_.update("GOODS_DEPOSIT", marking ? state + pledge : state, "DEPOSIT_ID", deposit);
        db_.insert("WHR_LEAN", history + Columns{{"LEAN_ID", key++},
                                                 {"DEPOSIT_ID", deposit},
                                                 {"PARTY_ID", (*whr)["PARTY_ID"]},
                                                 {"RECEIPT_NO", (*whr)["RECIEPT_NO"]}});
    }
    transaction.commit();
}

} // namespace zovrek
