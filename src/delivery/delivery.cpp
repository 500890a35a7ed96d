#include "delivery/delivery.h"

namespace zovrek {

bool DeliveryLine::isOfSameGoods(const DeliveryLine& other) const
{
    return item.id == other.item.id && grade.id == other.grade.id && stack.id == other.stack.id &&
           rate == other.rate;
}

void takeOffDelivered(std::vector<DeliveryLine>& lines, const DeliveryLine& earlier)
{
    std::vector<BagsAndWeight*> balances;
    for (DeliveryLine& line : lines)
        if (line.isOfSameGoods(earlier))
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
