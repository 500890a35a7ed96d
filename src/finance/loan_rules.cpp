#include "finance/loan_rules.h"

namespace zovrek {

namespace {

// Each figure is worked from the 15 digits that are shown and stored of the ones before it.
Decimal asShown(Decimal figure)
{
    return Decimal::read(figure.text());
}

// Both days count.
Decimal daysOf(Period period)
{
    return period.from.daysTo(period.to) + 1;
}

Decimal simpleInterest(Decimal amount, Decimal yearlyRate, Decimal days)
{
    return amount * yearlyRate * days / (100 * 365);
}

// The bank pays whole hundreds.
Decimal paidByBank(Decimal amount)
{
    return (amount.rounded(0, Rounding::HalfEven) / 100).rounded(0, Rounding::Floor) * 100;
}

Decimal RoundAmt(Decimal amount)
{
    return amount.rounded(0, Rounding::HalfUp);
}

} // namespace

LoanFigures loanFigures(Decimal whrValue, const LoanTerms& terms, Decimal yearlyRate)
{
    const Decimal amount = asShown(whrValue * terms.percent / 100);
    const Decimal charge = amount * 0.25_d / 100;
    const Decimal fee = asShown(charge + charge * 12.74_d / 100);
    const Decimal tax = amount / 1000;
    const Decimal days = terms.repaymentDate.isValid() ? daysOf({terms.loanDate, terms.repaymentDate}) : 1;
    return {.amount = amount,
            .processingFee = fee,
            .bankTax = tax,
            .paidByBank = paidByBank(amount),
            .paidToParty = asShown(amount - fee - tax),
            .days = days,
            .repayment = RoundAmt(amount + simpleInterest(amount, yearlyRate, days))};
}

Decimal instalmentInterest(Decimal instalment, Decimal yearlyRate, Period lent)
{
    return lent.reversed() ? 0 : RoundAmt(simpleInterest(instalment, yearlyRate, daysOf(lent)));
}

QString loanNumber(Decimal receiptNo, QDate loanDate, Id transaction, Id key)
{
    return QString("%1-%2-%3-%4")
        .arg(receiptNo.text(), dateText(loanDate, "ddMMyyyy"))
        .arg(transaction)
        .arg(key);
}

} // namespace zovrek
