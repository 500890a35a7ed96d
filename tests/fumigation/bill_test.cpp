#include "fumigation/bill.h"
#include "support/printers.h"

namespace zovrek {
namespace {

TEST(MedicineBill, TheNetTaxesTheChargesAndRoundsHalvesUpwards)
{
    const std::vector<std::pair<Bill, Decimal>> cases{
        {{.total = 100, .discount = 5, .st = 4, .vat = 5, .freight = 10, .petrol = 2, .labour = 3}, 120},
        {{.total = 931.25_d, .discount = 31.25_d, .st = 10, .vat = 4.5_d}, 1031},
        {{.total = 20.40_d, .st = 20, .vat = 5}, 26},
        {{.vat = 5, .freight = 100}, 105},
        {{.total = 10.5_d}, 11},
        {{.total = 112.49_d}, 112},
        {{.total = 100, .discount = 150.5_d}, -50},
        {{.total = 100, .discount = 150.6_d}, -51},
        {{.total = 3'000'000'000.5_d}, 3'000'000'001},
    };
    for (const auto& [bill, net] : cases)
        EXPECT_EQ(CalculateNET(bill), net);
}

} // namespace
} // namespace zovrek
