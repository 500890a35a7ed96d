#pragma once

#include "delivery/delivery.h"
#include "forms/entry_grid.h"

namespace zovrek {

// The goods lines of a delivery. Enter and Tab walk through the cells that can be typed in.
class DeliveryGrid : public EntryGrid {
public:
    // Nothing when the rent cannot be worked out.
    using RentOf = std::function<std::optional<Decimal>(const DeliveryLine&)>;

    explicit DeliveryGrid(RentOf rentOf);

    void ClearGrid();
    void FillGridItems(const std::vector<DeliveryLine>& lines);
    std::vector<DeliveryLine> lines() const;

private:
    DeliveryLine line(int row) const;
    void ComputeRowRent(int row);
    void walk(bool forward);
    void deleteLine();

    RentOf rentOf_;
};

} // namespace zovrek
