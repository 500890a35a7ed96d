#pragma once

#include "common/dates.h"
#include "common/decimal.h"

namespace zovrek {

// The setup's part of the tariff.
struct RentRules {
    // The length of a rent period, and the days that turn half a month into a whole one.
    Decimal MinDays;
    // Exactly "No": a delivery on a monthly anniversary of the deposit costs half a month more.
    QString FirstDay = "No";
};

// The rent of a quantity at a monthly rate, less the discount, in whole rupees. Both dates must be valid.
// A discount above the rent makes it negative.
Decimal storageRent(const RentRules& rules, Period stored, Decimal quantity, Decimal rate, Decimal discount);

} // namespace zovrek
