#pragma once

#include "db/database.h"

namespace zovrek {

// One repayment towards a loan.
struct Recovery {
    Id loan = 0;
    QDate date;
    Decimal instalment;
    Decimal interest;
    Decimal penalty;
    QString number; // given by the first save
};

// Recoveries are not posted and leave their loan as it is. Their party is always the loan's.
class RecoveryStore {
public:
    explicit RecoveryStore(Database& db) : db_(db) {}

    // The newest first.
    ListEntries recoveriesOf(Id party);
    Recovery load(Id key);
    // Without a key the recovery is new. An edited one keeps its number and its loan.
    Id save(std::optional<Id> key, const Recovery& recovery);
    void remove(Id key);

private:
    Database& db_;
};

} // namespace zovrek
