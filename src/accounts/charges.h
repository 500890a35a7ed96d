#pragma once

#include "accounts/journal.h"
#include "db/lookups.h"

// What a party is charged, at a deposit or in an entry of its own, and how it is paid.
namespace zovrek {

inline const NamedTable chargeHeads{"LEDGER_MASTER", "LEDGER_ID", "LEDGER_NAME", "GROUP_ID IN (26, 27)"};
// The accounts into which charges can be paid.
inline const NamedTable chargeAccounts{"LEDGER_MASTER", "LEDGER_ID", "LEDGER_NAME", "GROUP_ID IN (1, 5)"};

struct Charge {
    ListEntry head;
    Decimal amount;

    // The amount as it is stored, totalled and posted: in whole paise. Throws when it is negative.
    Decimal booked() const;
};

struct Charges {
    std::vector<Charge> lines;
    // CASH, BANK, CREDIT, or empty when none was chosen.
    QString mode;
    std::optional<ListEntry> bank;
    QString chequeNo;
    QDate chequeDate;

    Decimal total() const;
    bool byBank() const { return mode == "BANK"; }
    bool lacksBank() const { return byBank() && !bank; }
    // The account that received the money; none when nothing was paid.
    std::optional<Id> account() const;
};

// The lines of a query that selects the head's id, its name and the amount.
std::vector<Charge> chargeLines(const Rows& rows);

// The document that charges are booked under.
struct ChargeVoucher {
    VoucherKind kind;
    Id transaction = 0;
    Decimal number;
    QDate date;
    Id party = 0;
    QString narration;
    // The charge lines carry the party in SUB_ID, in place of their head.
    bool linesNameParty = false;
};

// Credits each head and debits the account that received the money with the total. Charges that were not
// paid are not posted.
void postCharges(Context& context, const ChargeVoucher& voucher, const Charges& charges);

} // namespace zovrek
