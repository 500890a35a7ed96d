#include "finance/loan_rules.h"
#include "support/printers.h"

namespace zovrek {
namespace {

const QDate newYear{2010, 1, 1};

TEST(LoanRules, Figures)
{
    const struct {
        Decimal value, percent;
        QDate repayment;
        Decimal rate;
        QString amountFeeTaxBankPartyDaysRepayment;
    } cases[] = {
        {100000, 75, {2010, 3, 31}, 13.75_d, "75000 211.3875 75 75000 74713.6125 90 77543"},
        {12345, 100, newYear, 13.75_d, "12345 34.7943825 12.345 12300 12297.8606175 1 12350"},
        // Without a repayment date one day is charged: exactly half a rupee here, which goes up.
        {1000, 100, {}, 18.25_d, "1000 2.8185 1 1000 996.1815 1 1001"},
        {123456789.99_d,
         33.333_d,
         {},
         0,
         "41151851.8073667 115986.494319063 41151.8518073667 41151800 40994713.4612403 1 41151852"},
        {100000, 0, {}, 12, "0 0 0 0 0 1 0"},
    };
    for (const auto& each : cases) {
        const LoanFigures figures =
            loanFigures(each.value, {each.percent, newYear, each.repayment}, each.rate);
        QStringList texts;
        for (const Decimal figure :
             {figures.amount, figures.processingFee, figures.bankTax, figures.paidByBank, figures.paidToParty,
              figures.days, figures.repayment})
            texts << figure.text();
        EXPECT_EQ(texts.join(' '), each.amountFeeTaxBankPartyDaysRepayment);
    }
}

TEST(LoanRules, TheBankPaysTheWholeHundredsOfTheRoundedLoan)
{
    const std::pair<Decimal, Decimal> cases[] = {
        {7, 0}, {99.4_d, 0}, {99.5_d, 100}, {12399.4_d, 12300}, {12399.5_d, 12400}};
    for (const auto& [amount, paid] : cases)
        EXPECT_EQ(loanFigures(amount, {100, newYear}, 0).paidByBank, paid) << amount.text().toStdString();
}

TEST(LoanRules, InterestOnAnInstalmentIsNeverNegative)
{
    EXPECT_EQ(instalmentInterest(1000, 18.25_d, {newYear, newYear}), 1);
    EXPECT_EQ(instalmentInterest(20000, 12, {newYear, newYear.addDays(-30)}), 0);
}

} // namespace
} // namespace zovrek
