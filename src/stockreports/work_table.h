#pragma once

#include "db/database.h"
#include "stockreports/movement.h"
#include "stockreports/progress.h"

namespace zovrek {

// The columns of a work table that a build fills besides the place, party and goods of each row.
enum class WorkColumns {
    LastDelivery,     // DELIVERY_NO, DELIVERY_DATE
    PeriodDeliveries, // the list of their numbers in DELIVERY_NO, DELIVERY_DATE, RENT
    ItemId,
    PartyGroup,
    Particulars, // DEPOSITOR, GRADE, the lien and the transfer
    Charges,     // WH_CHARGES, MISC_CHARGES, PAYMENT_DATE
    Closing,     // the closing bags, weight and value, in DELIVERY_NO, WH_CHARGES and MISC_CHARGES
};

// Empties the table and writes one row for each movement, in one transaction.
void refillWorkTable(Database& db, const std::string& table, const std::vector<WorkColumns>& extras,
                     const std::deque<Movement>& movements, const BuildProgress& progress);

} // namespace zovrek
