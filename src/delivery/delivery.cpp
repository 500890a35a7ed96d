#include "delivery/delivery.h"

namespace zovrek {

void takeOffDelivered(std::vector<DeliveryLine>& lines, const DeliveryLine& earlier)
{
    std::vector<BagsAndWeight*> balances;
    for (DeliveryLine& line : lines)
        if (line.item.id == earlier.item.id && line.grade.id == earlier.grade.id &&
            line.stack.id == earlier.stack.id && line.rate == earlier.rate)
            balances.push_back(&line.left.value());

    for (const auto measure : {&BagsAndWeight::bags, &BagsAndWeight::weight}) {
        Decimal rest = earlier.delivered.*measure;
        for (BagsAndWeight* left : balances) {
            const Decimal taken = left == balances.back() ? rest : std::min(rest, left->*measure);
            left->*measure -= taken;
            rest -= taken;
        }
    }
}

} // namespace zovrek
