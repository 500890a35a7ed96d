#include "fumigation/bill.h"

namespace zovrek {

Decimal asShown(Decimal number)
{
    return Decimal::read(number.text());
}

Bill Bill::withTotal(Decimal newTotal) const
{
    Bill bill = *this;
    bill.total = newTotal;
    bill.net = CalculateNET(bill);
    return bill;
}

Decimal CalculateNET(const Bill& bill)
{
    const Decimal base = bill.total - bill.discount + bill.freight + bill.labour + bill.petrol;
    return asShown(base + base * (bill.st + bill.vat) / 100).rounded(0, Rounding::HalfUp);
}

} // namespace zovrek
