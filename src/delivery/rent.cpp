#include "delivery/rent.h"

namespace zovrek {

namespace {

// A stay of up to this many rent periods is charged in whole months.
constexpr int shortStay = 4;

int calendarMonths(Period stored)
{
    return 12 * (stored.to.year() - stored.from.year()) + stored.to.month() - stored.from.month();
}

// The tariff gives every fourth February 29 days, and measures all months by that of the deposit.
Decimal nearestWholeMonths(Period stored)
{
    const QDate from = stored.from;
    const int length = from.month() == 2 && from.year() % 4 == 0 ? 29 : from.daysInMonth();
    return std::max<Decimal>((Decimal{from.daysTo(stored.to)} / length).rounded(0, Rounding::HalfUp), 1);
}

// A begun period counts in full after an even number of periods, but after an odd number only from its half.
Decimal periodCount(Period stored, Decimal periodDays)
{
    const Decimal exact = Decimal{stored.from.daysTo(stored.to)} / periodDays;
    const Decimal nearest = exact.rounded(0, Rounding::HalfEven);
    return nearest.toInteger() % 2 == 0 && exact > nearest ? nearest + 1 : nearest;
}

// Whole and half months, counted from the deposit's day of the month; a month that lacks the day has its
// anniversary on its last. Exactly MinDays make a whole month only across the turn of a month.
Decimal monthsByAnniversary(const RentRules& rules, Period stored)
{
    const int months = calendarMonths(stored);
    const QDate anniversary = stored.from.addMonths(months);
    const Decimal days = anniversary.daysTo(stored.to);
    if (days.isZero())
        return months + (rules.FirstDay == "No" ? 0.5_d : 0);
    if (days < 0)
        return months - (Decimal{anniversary.addMonths(-1).daysTo(stored.to)} >= rules.MinDays ? 0 : 0.5_d);
    return months + (days > rules.MinDays ? 1 : 0.5_d);
}

Decimal chargedMonths(const RentRules& rules, Period stored)
{
    if (calendarMonths(stored) < 1)
        return nearestWholeMonths(stored);
    if (rules.MinDays <= 0)
        return monthsByAnniversary(rules, stored);
    const Decimal periods = periodCount(stored, rules.MinDays);
    if (periods <= shortStay)
        return nearestWholeMonths(stored);
    for (const auto& [days, perMonth] : {std::pair{7, 4}, {15, 2}, {30, 1}})
        if (rules.MinDays == days)
            return periods / perMonth;
    return monthsByAnniversary(rules, stored);
}

} // namespace

Decimal storageRent(const RentRules& rules, Period stored, Decimal quantity, Decimal rate, Decimal discount)
{
    const Decimal rent = (chargedMonths(rules, stored) * rate * quantity).rounded(0, Rounding::HalfUp);
    return (rent - discount).rounded(0, Rounding::HalfUp);
}

} // namespace zovrek
