#pragma once

#include "common/decimal.h"
#include "common/list_entry.h"

namespace zovrek {

// The number as a box or a cell holds it, with 15 significant digits. A rate may be a long quotient;
// reckoning with what is shown keeps the screen and the books alike.
Decimal asShown(Decimal number);

// So much of a medicine at a price: what the lines of purchases and fumigations have in common.
struct MedicineLine {
    ListEntry medicine;
    Decimal quantity;
    Decimal rate;
    Decimal vat; // per cent

    Decimal beforeVat() const { return quantity * rate; }
    Decimal amount() const { return asShown(beforeVat() + beforeVat() * vat / 100); }
};

Decimal totalOf(const std::ranges::range auto& lines)
{
    Decimal total;
    for (const MedicineLine& line : lines)
        total += line.amount();
    return asShown(total);
}

// What a document does not have stays 0.
struct Bill {
    Decimal total;
    Decimal discount;
    Decimal st;  // per cent
    Decimal vat; // per cent, on top of the lines' own VAT
    Decimal freight;
    Decimal petrol;
    Decimal labour;
    Decimal net;

    // This bill with that total, and the net that follows from it.
    Bill withTotal(Decimal newTotal) const;
};

// The net in whole rupees. The charges are taxed along with the goods.
Decimal CalculateNET(const Bill& bill);

} // namespace zovrek
