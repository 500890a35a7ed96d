#include "common/words.h"

#include <array>

namespace zovrek {

namespace {

QString belowHundred(std::int64_t number)
{
    static constexpr std::array small{"Zero",    "One",     "Two",       "Three",    "Four",
                                      "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                      "Ten",     "Eleven",  "Twelve",    "Thirteen", "Forteen",
                                      "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    static constexpr std::array tens{"Twenty ", "Thirty ",  "Forty ",  "Fifty ",
                                     "Sixty ",  "Seventy ", "Eighty ", "Ninety "};
    if (number < 20)
        return small.at(number);
    return QString(tens.at(number / 10 - 2)) + (number % 10 == 0 ? "" : small.at(number % 10));
}

QString wholeWords(std::int64_t number)
{
    constexpr std::int64_t crore = 10'000'000;
    QString words;
    if (const std::int64_t crores = number / crore; crores > 0)
        words = (crores % 100 == 0 ? wholeWords(crores).trimmed() : wholeWords(crores)) + " Crore ";
    const auto add = [&](std::int64_t group, const char* scale) {
        if (group > 0)
            words += belowHundred(group) + scale;
    };
    add(number / 100'000 % 100, " Lakh ");
    add(number / 1000 % 100, " Thousand ");
    add(number / 100 % 10, " Hundred ");
    add(number % 100, "");
    return words;
}

QString spell(Decimal amount, const char* fractionUnit)
{
    const Decimal exact = amount.abs().rounded(4, Rounding::HalfEven);
    const Decimal shown = exact.rounded(2, Rounding::HalfAwayFromZero);
    QString words = wholeWords(shown.toInteger()).trimmed();
    if (!exact.isWhole())
        words +=
            " and " + belowHundred(((shown - shown.toInteger()) * 100).toInteger()).trimmed() + fractionUnit;
    return words.trimmed() + " only";
}

} // namespace

QString AmountInWords(Decimal amount)
{
    return "Rs. " + spell(amount, " paise");
}

QString NumberInWords(Decimal amount)
{
    return spell(amount, "");
}

} // namespace zovrek
