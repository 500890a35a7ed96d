#include "delivery/rent.h"

#include "support/printers.h"

namespace zovrek {
namespace {

struct RentCase {
    Decimal minDays;
    const char* from;
    const char* to;
    Decimal value;
    const char* firstDay = "No";
    Decimal discount = 0;
    Decimal quantity = 40;
};

// At 2.50 a month, so that a month of the usual 40 bags costs 100.
void expectRents(const std::vector<RentCase>& cases)
{
    for (const RentCase& stay : cases)
        EXPECT_EQ(storageRent({stay.minDays, stay.firstDay}, {readDate(stay.from), readDate(stay.to)},
                              stay.quantity, 2.5_d, stay.discount),
                  stay.value)
            << stay.from << " to " << stay.to << " with MinDays " << stay.minDays.text().toStdString();
}

TEST(StorageRent, AShortStayCostsWholeMonthsAndAtLeastOne)
{
    expectRents({{15, "01/Jan/2010", "02/Mar/2010", 200},
                 {15, "10/Jan/2010", "25/Feb/2010", 100},
                 {7, "01/Mar/2010", "21/Mar/2010", 100},
                 {30, "01/Jan/2010", "11/Apr/2010", 300},
                 {15, "10/Feb/2012", "24/Mar/2012", 100},
                 {15, "10/Feb/2010", "25/Mar/2010", 200},
                 {15, "20/Mar/2010", "10/Mar/2010", 100},
                 {0, "20/Mar/2010", "20/Mar/2010", 100}});
}

TEST(StorageRent, WeeksFortnightsAndMonthsAreChargedByThePeriod)
{
    expectRents({{15, "01/Jan/2010", "20/Mar/2010", 250},
                 {15, "01/Jan/2010", "06/Mar/2010", 250},
                 {15, "01/Jan/2010", "03/Mar/2010", 250},
                 {7, "01/Mar/2010", "15/Apr/2010", 318, "No", 10.5_d, 75},
                 {30, "01/Jan/2010", "11/Jun/2010", 500},
                 {30, "01/Jan/2010", "15/Jun/2010", 600},
                 {30, "01/Jan/2010", "25/Jun/2010", 600}});
}

TEST(StorageRent, OtherPeriodsCountWholeAndHalfMonthsFromTheAnniversary)
{
    expectRents({{10, "15/Jan/2010", "10/Apr/2010", 300},
                 {10, "25/Jan/2010", "02/Apr/2010", 250},
                 {10, "20/Dec/2009", "02/Mar/2010", 300},
                 {10, "05/Jan/2010", "20/Mar/2010", 300},
                 {10, "05/Jan/2010", "15/Mar/2010", 250},
                 {10, "10/Jan/2010", "10/Mar/2010", 250, "No"},
                 {10, "10/Jan/2010", "10/Mar/2010", 200, "Yes"},
                 {10, "10/Jan/2010", "10/Mar/2010", 200, "no"},
                 {10, "31/Jan/2010", "20/Mar/2010", 200},
                 {15.5_d, "01/Jan/2010", "20/Mar/2010", 300}});
}

TEST(StorageRent, NeitherAMissingDayNorAPeriodOfNoDaysStopsIt)
{
    expectRents({{10, "31/Jan/2010", "30/Apr/2010", 300, "Yes"},
                 {10, "31/Oct/2009", "06/Feb/2010", 350},
                 {10, "31/Oct/2009", "07/Feb/2010", 400},
                 {0, "10/Jan/2010", "11/Feb/2010", 200},
                 {0, "31/Jan/2010", "01/Feb/2010", 100},
                 {-1, "10/Jan/2010", "10/Feb/2010", 150}});
}

TEST(StorageRent, TheRentAndThenTheDiscountedRentAreRoundedHalfUp)
{
    expectRents({{15, "01/Mar/2010", "21/Mar/2010", 1, "No", 99.5_d},
                 {15, "01/Mar/2010", "21/Mar/2010", -2, "No", 102.5_d},
                 {15, "01/Mar/2010", "21/Mar/2010", 3, "No", 0.4_d, 1}});
}

} // namespace
} // namespace zovrek
