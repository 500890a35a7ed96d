#include "accounts/voucher.h"

namespace zovrek {

std::optional<Side> Totals::shortSide() const
{
    if (TotalDebit == TotalCredit)
        return std::nullopt;
    return TotalDebit < TotalCredit ? Side::Debit : Side::Credit;
}

Totals totalsOf(const std::vector<PostingLine>& lines)
{
    Totals totals;
    for (const PostingLine& line : lines)
        (line.side == Side::Debit ? totals.TotalDebit : totals.TotalCredit) += journalAmount(line.amount);
    return totals;
}

QString sideText(Side side)
{
    return side == Side::Debit ? "Dr" : "Cr";
}

QString balanceText(Decimal debitLessCredit)
{
    return debitLessCredit.abs().fixed(2) + (debitLessCredit > 0 ? " Dr." : " Cr.");
}

} // namespace zovrek
