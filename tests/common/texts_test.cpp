#include "common/dates.h"
#include "common/words.h"
#include "support/printers.h"

namespace zovrek {
namespace {

TEST(Words, AmountsAreSpeltAsTheyAreStored)
{
    const std::pair<Decimal, const char*> cases[]{
        {0, "Rs.  only"},
        {14, "Rs. Forteen only"},
        {120, "Rs. One Hundred Twenty only"},
        {1020, "Rs. One Thousand Twenty only"},
        {20'500, "Rs. Twenty  Thousand Five Hundred only"},
        {20'00'000, "Rs. Twenty  Lakh only"},
        {1'10'00'000, "Rs. One Crore Ten Lakh only"},
        {12'345.5_d, "Rs. Twelve Thousand Three Hundred Forty Five and Fifty paise only"},
        {10.05_d, "Rs. Ten and Five paise only"},
        {0.5_d, "Rs. and Fifty paise only"},
        {12.001_d, "Rs. Twelve and Zero paise only"},
        {-12.5_d, "Rs. Twelve and Fifty paise only"},
        {100'00'00'000, "Rs. One Hundred Crore only"},
        {123'45'67'890,
         "Rs. One Hundred Twenty Three Crore Forty Five Lakh Sixty Seven Thousand Eight Hundred Ninety only"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(AmountInWords(amount), words);
    EXPECT_EQ(NumberInWords(0), " only");
    EXPECT_EQ(NumberInWords(40.5_d), "Forty and Fifty only");
}

TEST(Dates, AreReadDayFirst)
{
    for (const char* text :
         {"31/Jan/2011", "31-jan-11", " 31 / January / 2011", "31.1.2011", "310111", "31012011"})
        EXPECT_EQ(readDate(text), QDate(2011, 1, 31)) << text;
    for (const char* text : {"", "31/1", "30/Feb/2011", "1/13/2011", "1/1/201", "2011-01-31", "soon"})
        EXPECT_FALSE(readDate(text).isValid()) << text;
    EXPECT_EQ(readDate("5/3", {2011, 1, 31}), QDate(2011, 3, 5));
}

} // namespace
} // namespace zovrek
