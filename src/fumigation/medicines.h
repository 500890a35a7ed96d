#pragma once

#include "db/lookups.h"
#include "fumigation/bill.h"

namespace zovrek {

// What a new line takes from the medicine master.
struct Medicine {
    ListEntry entry;
    QString code;
    Decimal rate;        // of one issue unit
    Decimal vat;         // per cent
    Decimal measurement; // issue units in one unit bought
    QString units;       // BOX (1) = TAB
};

// Nothing when it has been deleted.
std::optional<Medicine> findMedicine(Database& db, Id medicine);

// A stored line that is joined to its medicine.
MedicineLine readMedicineLine(const Row& row, std::string_view quantityColumn);

inline Decimal inIssueUnits(Decimal bought, Decimal measurement)
{
    return bought * measurement;
}

} // namespace zovrek
