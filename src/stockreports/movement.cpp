#include "stockreports/movement.h"

namespace zovrek {

void Goods::add(const Goods& line)
{
    bags += line.bags;
    weight += line.weight;
    rate = line.rate;
    value += line.value;
}

Decimal Movement::closingWeightAtRate() const
{
    return (in.rate.isZero() ? openingIn.rate : in.rate) * closingWeight();
}

Movement& Movements::makeRow(const MovedLine& line)
{
    Movement& row = rows_.emplace_back(Movement{.lot = line.lot,
                                                .receiptNo = line.receiptNo,
                                                .party = line.party,
                                                .block = line.block,
                                                .depositor = line.depositor,
                                                .encumbrance = line.encumbrance});
    rowsByWhr_[line.lot.whr].push_back(&row);
    return row;
}

Movement* Movements::firstRow(Id whr, const auto& matches)
{
    if (const auto rows = rowsByWhr_.find(whr); rows != rowsByWhr_.end())
        for (Movement* row : rows->second)
            if (matches(row->lot))
                return row;
    return nullptr;
}

Movement* Movements::rowOf(const Lot& lot)
{
    return firstRow(lot.whr, [&](const Lot& other) { return other == lot; });
}

Movement* Movements::firstRowOf(Id whr)
{
    return firstRow(whr, [](const Lot&) { return true; });
}

void Movements::addDeposit(const MovedLine& line)
{
    Movement& row = makeRow(line);
    row.in = line.goods;
    row.depositDate = line.date;
}

void Movements::addDelivery(const MovedLine& line)
{
    Movement* row = rowOf(line.lot);
    if (!row) {
        row = &makeRow(line);
        if (rules_.rateFrom == MovementRules::AllLines)
            row->in.rate = line.goods.rate;
        if (rules_.datedByDelivery)
            row->depositDate = line.date;
    }
    row->out.add(line.goods);
    row->rent += line.rent;
    if (!row->deliveredInPeriod())
        row->deliveryNumbers = line.deliveryNo.text();
    else if (row->deliveryNo != line.deliveryNo)
        row->deliveryNumbers += ',' + line.deliveryNo.text();
    row->deliveryNo = line.deliveryNo;
    row->deliveryDate = line.date;
}

void Movements::addEarlierDeposit(const MovedLine& line)
{
    Movement* row = rowOf(line.lot);
    if (!row) {
        row = &makeRow(line);
        if (rules_.rateFrom != MovementRules::PeriodDeposits)
            row->in.rate = line.goods.rate;
    }
    row->openingIn.add(line.goods);
    // A row that a delivery made lacks what only the deposit knows. The WHR's party may have been changed
    // since.
    row->party = line.party;
    if (row->block.isEmpty())
        row->block = line.block;
    if (!row->depositDate.isValid())
        row->depositDate = line.date;
    if (!row->encumbrance)
        row->encumbrance = line.encumbrance;
}

void Movements::addEarlierDelivery(const MovedLine& line)
{
    Movement* row = rowOf(line.lot);
    // Goods that match no deposited lot have left the WHR all the same.
    if (!row)
        row = firstRow(line.lot.whr, [&](const Lot& lot) { return lot.item == line.lot.item; });
    if (!row)
        return;
    row->openingOut.add(line.goods);
    if (rules_.rateFrom == MovementRules::AllLines && row->in.rate <= 0)
        row->in.rate = line.goods.rate;
    if (!row->deliveredInPeriod()) {
        row->deliveryNo = line.deliveryNo;
        row->deliveryDate = line.date;
    }
}

} // namespace zovrek
