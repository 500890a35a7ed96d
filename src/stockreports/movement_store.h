#pragma once

#include "common/dates.h"
#include "db/database.h"
#include "stockreports/movement.h"
#include "stockreports/progress.h"

#include <map>

namespace zovrek {

// Every lot deposited or delivered up to the period's end. Each goods line is read once. Depositors and
// encumbrances are read only when the particulars are wanted.
Movements readMovements(Database& db, Period period, MovementRules rules, bool particulars,
                        const BuildProgress& progress);

// Puts the charges collected with each WHR on its first row.
void readCharges(Database& db, Movements& movements);

// The value of the goods deposited, or delivered, on each day up to this one.
std::map<QDate, Decimal> depositValuesUpTo(Database& db, QDate last);
std::map<QDate, Decimal> deliveryValuesUpTo(Database& db, QDate last);

} // namespace zovrek
