#pragma once

#include "db/lookups.h"
#include "finance/loan_rules.h"

namespace zovrek {

namespace lookups {

inline const NamedTable partiesWithLoans{"PARTY_MASTER", "PARTY_ID", "PARTY_NAME",
                                         "PARTY_ID IN (SELECT PARTY_ID FROM LOAN_DETAILS)"};

} // namespace lookups

struct Borrower {
    ListEntry party;
    QString father;
    QString address;
    Decimal LoanRate; // per cent a year
};

// A loan as it is entered. Its figures follow from the WHR's value and the party's rate at the save.
struct LoanEntry {
    Id party = 0;
    Id deposit = 0; // DEPOSIT_ID of one of the party's WHRs
    LoanTerms terms;
};

// A loan as it was saved.
struct Loan {
    Id key = 0;
    QString number;
    Id party = 0;
    Decimal receiptNo;
    Decimal whrValue;
    LoanTerms terms;
    LoanFigures figures;
};

// Loans against WHRs. They are not posted and leave the WHR as it is; one WHR may carry several.
class LoanStore {
public:
    explicit LoanStore(Database& db) : db_(db) {}

    Borrower borrower(Id party);
    // By DEPOSIT_ID, highest number first.
    ListEntries receiptsOf(Id party);
    Decimal valueOf(Id deposit);

    ListEntries loansOf(Id party);
    // By its number too: the key of a deleted loan is given again.
    bool stillExists(const Loan& loan);
    Loan load(Id key);
    // Without a key the loan is new. An edited loan keeps its number, and its recoveries follow its party.
    // It cannot be dated after one of them.
    Id save(std::optional<Id> key, const LoanEntry& entry);
    // Throws InUse once something has been recovered.
    void remove(Id key);

private:
    Database& db_;
};

} // namespace zovrek
