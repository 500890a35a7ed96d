#include "delivery/delivery.h"

#include <gmock/gmock.h>

namespace zovrek {
namespace {

using testing::ElementsAreArray;

TEST(ShareDelivered, EachLineGivesWhatItHoldsInTurnAndTheLastBearsTheRest)
{
    struct Case {
        std::vector<Decimal> held;
        Decimal delivered;
        std::vector<Decimal> given;
    };
    for (const Case& each : std::vector<Case>{
             {{70, 30}, 50, {50, 0}},
             {{20, 30}, 30, {20, 10}},
             {{70, 30}, 120, {70, 50}},
             {{10, 0, 10}, 15.5_d, {10, 0, 5.5_d}},
             {{0, 30}, 0, {0, 0}},
             {{30}, 45, {45}},
             {{}, 5, {}},
         }) {
        SCOPED_TRACE(each.delivered.text().toStdString() + " of " + std::to_string(each.held.size()) +
                     " lines");
        std::vector<Decimal> left = each.held;
        std::vector<Decimal*> balances;
        for (Decimal& balance : left)
            balances.push_back(&balance);
        EXPECT_THAT(shareDelivered(each.delivered, balances), ElementsAreArray(each.given));
        for (std::size_t line = 0; line < left.size(); ++line)
            EXPECT_EQ(left[line], each.held[line] - each.given[line]);
    }
}

} // namespace
} // namespace zovrek
