#include "finance/recovery_store.h"

#include "finance/loan_store.h"

namespace zovrek {

ListEntries RecoveryStore::recoveriesOf(Id party)
{
    return db_.entries(
        "SELECT RECOVERY_ID, RECOVERY_NO FROM LOAN_RECOVERY WHERE PARTY_ID = ? ORDER BY RECOVERY_ID DESC",
        party);
}

Recovery RecoveryStore::load(Id key)
{
    const Record row = db_.one("SELECT * FROM LOAN_RECOVERY WHERE RECOVERY_ID = ?", key);
    return {.loan = row["LOAN_ID"].integer(),
            .date = row["RECOVERY_DATE"].date(),
            .instalment = row["INSTALLMENT"].decimal(),
            .interest = row["INT_AMT"].decimal(),
            .penalty = row["PENALTIES"].decimal(),
            .number = row["RECOVERY_NO"].text()};
}

Id RecoveryStore::save(std::optional<Id> key, const Recovery& recovery)
{
    if (!key && recovery.loan == 0)
        throw Refusal(messages::choiceIsMust);
    if (recovery.instalment.isZero() && recovery.interest.isZero() && recovery.penalty.isZero())
        throw Refusal(messages::pleaseEnter("Installment"));

    Transaction transaction{db_};
    const Loan loan = LoanStore{db_}.load(key ? load(*key).loan : recovery.loan);
    if (recovery.date < loan.terms.loanDate)
        throw Refusal(messages::invalidDateRange);
    const Columns columns{{"RECOVERY_DATE", recovery.date},
                          {"INSTALLMENT", recovery.instalment},
                          {"INT_AMT", recovery.interest},
                          {"PENALTIES", recovery.penalty}};
    if (key) {
        db_.update("LOAN_RECOVERY", columns, "RECOVERY_ID", *key);
    } else {
        key = db_.nextKey("LOAN_RECOVERY", "RECOVERY_ID");
        const Columns identity{{"RECOVERY_ID", *key},
                               {"LOAN_ID", loan.key},
                               {"PARTY_ID", loan.party},
                               {"RECOVERY_NO", loan.number + '-' + QString::number(*key)}};
        db_.insert("LOAN_RECOVERY", identity + columns);
    }
    transaction.commit();
    return *key;
}

void RecoveryStore::remove(Id key)
{
    db_.run("DELETE FROM LOAN_RECOVERY WHERE RECOVERY_ID = ?", key);
}

} // namespace zovrek
