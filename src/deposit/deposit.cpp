#include "deposit/deposit.h"

namespace zovrek {

Decimal lineValue(const DepositKind& kind, Decimal rate, Decimal weight)
{
    return (rate * weight).rounded(0, kind.lineRounding);
}

Period storagePeriod(QDate from, int months)
{
    return {from, from.addMonths(months).addDays(-1)};
}

std::optional<LineFault> faultOf(const GoodsLine& line)
{
    if (line.item.id == 0)
        return LineFault::NoItem;
    if (line.grade.id == 0)
        return LineFault::NoGrade;
    if (line.stack.id == 0)
        return LineFault::NoStack;
    if (!line.storage.from.isValid())
        return LineFault::NoFromDate;
    if (!line.storage.to.isValid())
        return LineFault::NoToDate;
    return std::nullopt;
}

Message messageOf(LineFault fault)
{
    const bool ofDate = fault == LineFault::NoFromDate || fault == LineFault::NoToDate;
    return ofDate ? messages::invalidDateRange : messages::improperSelection;
}

} // namespace zovrek
