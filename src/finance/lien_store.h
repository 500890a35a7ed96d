#pragma once

#include "db/database.h"

namespace zovrek {

enum class LienAction { Mark, Release };

struct LienChange {
    LienAction action = LienAction::Mark;
    Id bank = 0;
    QDate date;
    std::vector<Id> deposits; // by DEPOSIT_ID
};

// Narrows a query of the deposits D to those under lien to the bank.
Query wherePledgedTo(Query query, Id bank);

// Pledges WHRs of any kind to a bank and releases them, and keeps the history of both.
class LienStore {
public:
    explicit LienStore(Database& db) : db_(db) {}

    // In the order in which they were added.
    ListEntries banks();
    // The WHRs that can be marked, or released from this bank, highest number first: DEPOSIT_ID, RECIEPT_NO,
    // PARTY_NAME, DEPOSIT_DATE and GROSS_VALUE.
    Rows candidates(LienAction action, Id bank);
    // Changes all of the WHRs or, when one of them is no candidate, none.
    void save(const LienChange& change);

private:
    Database& db_;
};

} // namespace zovrek
