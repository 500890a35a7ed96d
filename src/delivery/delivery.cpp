#include "delivery/delivery.h"

namespace zovrek {

bool DeliveryLine::isOfSameGoods(const DeliveryLine& other) const
{
    return item.id == other.item.id && grade.id == other.grade.id && stack.id == other.stack.id &&
           rate == other.rate;
}

std::vector<Decimal> shareDelivered(Decimal delivered, std::span<Decimal* const> left)
{
    std::vector<Decimal> given(left.size());
    Decimal rest = delivered;
    for (std::size_t line = 0; line < left.size(); ++line) {
        given[line] = line + 1 == left.size() ? rest : std::min(rest, *left[line]);
        *left[line] -= given[line];
        rest -= given[line];
    }
    return given;
}

void takeOffDelivered(std::vector<DeliveryLine>& lines, const DeliveryLine& earlier)
{
    for (const auto measure : {&BagsAndWeight::bags, &BagsAndWeight::weight}) {
        std::vector<Decimal*> left;
        for (DeliveryLine& line : lines)
            if (line.isOfSameGoods(earlier))
                left.push_back(&(line.left.value().*measure));
        shareDelivered(earlier.delivered.*measure, left);
    }
}

} // namespace zovrek
