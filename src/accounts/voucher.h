#pragma once

#include "accounts/journal.h"

namespace zovrek {

// A payment, receipt, journal or contra voucher.
struct Voucher {
    QDate date;
    // Without the balancing row of a payment or receipt.
    std::vector<PostingLine> lines;
    // The cash or bank account of a payment or receipt.
    Id account = 0;
    QString partyName;
    QString chequeNo;
    QString narration;
};

struct Totals {
    Decimal TotalDebit;
    Decimal TotalCredit;

    // The side that a further line must take for the two to tally; none when they do.
    std::optional<Side> shortSide() const;
    Decimal difference() const { return (TotalDebit - TotalCredit).abs(); }
};

Totals totalsOf(const std::vector<PostingLine>& lines);

// "Dr" or "Cr".
QString sideText(Side side);
// 250.50 Dr. An even account reads 0.00 Cr.
QString balanceText(Decimal debitLessCredit);

} // namespace zovrek
