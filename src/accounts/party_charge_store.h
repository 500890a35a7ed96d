#pragma once

#include "accounts/charges.h"

namespace zovrek {

// Charges billed to one party on one day.
struct PartyCharges {
    QDate date;
    ListEntry party;
    Charges charges;
};

// An entry is known by its transaction number, ALL_TRANSECTION.
class PartyChargeStore {
public:
    explicit PartyChargeStore(Context& context) : context_(context), db_(context.db), journal_(context) {}

    // The entries of one party, or of all, by their V_NO, the highest first.
    ListEntries entries(std::optional<Id> party = std::nullopt);

    // Its lines come in the order of their heads' names.
    PartyCharges load(Id transaction);
    // Stores a new entry, or rewrites that one, which keeps its numbers. Returns its key.
    Id save(std::optional<Id> transaction, const PartyCharges& entry);
    void remove(Id transaction);

private:
    Id addHeader();
    Columns totalAndPayment(const Charges& charges);

    Context& context_;
    Database& db_;
    Journal journal_;
};

} // namespace zovrek
