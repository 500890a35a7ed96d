#include "common/decimal.h"
#include "support/printers.h"

namespace zovrek {
namespace {

TEST(Decimals, ArithmeticIsExact)
{
    EXPECT_EQ(2.2_d + 1.1_d, 3.3_d);
    EXPECT_EQ(0.29_d * 50, 14.5_d);
    EXPECT_EQ(-1.5_d * 2.25_d, -3.375_d);
    EXPECT_EQ(999999999.99_d * 999999.999_d, 999999998990000.00001_d);
    EXPECT_EQ(52_d / 25, 2.08_d);
    EXPECT_EQ((2_d / -3).text(), "-0.666666666666667");
    EXPECT_EQ((1_d / 3 * 3).text(), "1");
}

TEST(Decimals, WhatDoesNotFitIsAnError)
{
    EXPECT_THROW(1'000'000'000'000_d * 1'000'000'000'000_d, Error);
    EXPECT_THROW(9'000'000'000'000'000'000_d + 9'000'000'000'000'000'000_d, Error);
    EXPECT_THROW(1'000'000_d / 0.000000000000000001_d, Error);
    EXPECT_THROW(1_d / 0, Error);
    EXPECT_THROW(Decimal::read(QString(10'000, '9')), Error);
    EXPECT_THROW(Decimal::fromDouble(1e308), Error);
}

TEST(Decimals, EachRoundingTakesAHalfItsOwnWay)
{
    struct Case {
        Decimal number, up, even, away;
    };
    for (const Case& each : {Case{2.5_d, 3, 2, 3},
                             {3.5_d, 4, 4, 4},
                             {-2.5_d, -2, -2, -3},
                             {-3.5_d, -3, -4, -4},
                             {2.4999_d, 2, 2, 2},
                             {-2.5001_d, -3, -3, -3}}) {
        EXPECT_EQ(each.number.rounded(0, Rounding::HalfUp), each.up);
        EXPECT_EQ(each.number.rounded(0, Rounding::HalfEven), each.even);
        EXPECT_EQ(each.number.rounded(0, Rounding::HalfAwayFromZero), each.away);
    }
    EXPECT_EQ((1.005_d).fixed(2), "1.01");
    EXPECT_EQ((-0.004_d).fixed(2), "0.00");
}

TEST(Decimals, ATextCountsAsFarAsItIsANumber)
{
    for (const auto& [text, number] : {std::pair{"12.50", "12.5"},
                                       {" 7 5", "75"},
                                       {"1:30", "1"},
                                       {"1.2.3", "1.2"},
                                       {"12/5", "12"},
                                       {"007", "7"},
                                       {"", "0"},
                                       {"abc", "0"},
                                       {"-.5", "-0.5"},
                                       {"5-3", "5"},
                                       {"100", "100"}})
        EXPECT_EQ(Decimal::read(QString(text)).text(), number) << text;
}

TEST(Decimals, FifteenDigitsSurviveTheDatabasesDoubles)
{
    for (const Decimal number : {0_d, 3.3_d, -74713.6125_d, 0.333333333333333_d, 999999999999.999_d,
                                 0.000001234_d, 123456789012345_d, 99999999999.9999_d})
        EXPECT_EQ(Decimal::fromDouble(number.toDouble()), number);
    EXPECT_EQ(Decimal::fromDouble(2.2 + 1.1), 3.3_d);
}

TEST(Decimals, PrintGroupsInLakhsAndCrores)
{
    EXPECT_EQ(grouped(1234567, 2, 2), "12,34,567.00");
    EXPECT_EQ(grouped(-123456789.5_d, 0, 3), "-12,34,56,789.5");
    EXPECT_EQ(grouped(-999, 0, 3), "-999");
    EXPECT_EQ(grouped(999.995_d, 2, 2), "1,000.00");
    EXPECT_EQ(grouped(1000, 0, 0), "1,000");
}

} // namespace
} // namespace zovrek
