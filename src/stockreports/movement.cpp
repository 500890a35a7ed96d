#include "stockreports/movement.h"

#include "delivery/delivery.h"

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

Movement& Movements::makeRow(const MovedLine& line, LotRows& lot)
{
    Movement& row = rows_.emplace_back(Movement{.lot = line.lot,
                                                .receiptNo = line.receiptNo,
                                                .party = line.party,
                                                .block = line.block,
                                                .depositor = line.depositor,
                                                .encumbrance = line.encumbrance});
    lot.rows.push_back(&row);
    return row;
}

Movements::LotRows* Movements::existingLot(const Lot& lot)
{
    if (const auto lots = lotsByWhr_.find(lot.whr); lots != lotsByWhr_.end())
        for (LotRows& each : lots->second)
            if (each.lot == lot)
                return &each;
    return nullptr;
}

Movements::LotRows& Movements::lotOf(const Lot& lot)
{
    if (LotRows* existing = existingLot(lot))
        return *existing;
    return lotsByWhr_[lot.whr].emplace_back(LotRows{.lot = lot});
}

Movement* Movements::firstRowOf(Id whr)
{
    const auto lots = lotsByWhr_.find(whr);
    return lots == lotsByWhr_.end() ? nullptr : lots->second.front().rows.front();
}

void Movements::addDeposit(const MovedLine& line)
{
    LotRows& lot = lotOf(line.lot);
    Movement& row = makeRow(line, lot);
    ++lot.deposits;
    row.in = line.goods;
    row.depositDate = line.date;
}

void Movements::addDelivery(const MovedLine& line)
{
    LotRows& lot = lotOf(line.lot);
    if (lot.rows.empty()) {
        Movement& row = makeRow(line, lot);
        if (rules_.rateFrom == MovementRules::AllLines)
            row.in.rate = line.goods.rate;
        if (rules_.datedByDelivery)
            row.depositDate = line.date;
    }
    const Delivered delivered = Delivered::of(line);
    // A lot deposited before the period is known only once those deposits are in.
    if (lot.deposits == 1)
        deliver(*lot.rows.front(), delivered);
    else
        lot.within.push_back(delivered);
}

void Movements::addEarlierDeposit(const MovedLine& line)
{
    LotRows& lot = lotOf(line.lot);
    if (lot.rows.size() == lot.deposits) {
        Movement& row = makeRow(line, lot);
        if (rules_.rateFrom != MovementRules::PeriodDeposits)
            row.in.rate = line.goods.rate;
    }
    Movement& row = *lot.rows[lot.deposits++];
    row.openingIn.add(line.goods);
    // A row that a delivery made lacks what only the deposit knows. The WHR's party may have been changed
    // since.
    row.party = line.party;
    if (row.block.isEmpty())
        row.block = line.block;
    if (!row.depositDate.isValid())
        row.depositDate = line.date;
    if (!row.encumbrance)
        row.encumbrance = line.encumbrance;
}

void Movements::addEarlierDelivery(const MovedLine& line)
{
    const Delivered delivered = Delivered::of(line);
    if (LotRows* lot = existingLot(line.lot)) {
        if (lot->deposits > 1 || !lot->within.empty())
            lot->earlier.push_back(delivered);
        else
            deliverEarlier(*lot->rows.front(), delivered);
        return;
    }
    // Goods that match no deposited lot have left the WHR all the same.
    if (const auto lots = lotsByWhr_.find(line.lot.whr); lots != lotsByWhr_.end())
        if (const auto ofItem = std::ranges::find(lots->second, line.lot.item,
                                                  [](const LotRows& lot) { return lot.lot.item; });
            ofItem != lots->second.end())
            deliverEarlier(*ofItem->rows.front(), delivered);
}

void Movements::finish()
{
    for (auto& [whr, lots] : lotsByWhr_)
        for (LotRows& lot : lots) {
            if (lot.deposits > 1) {
                shareOut(lot);
            } else {
                for (const Delivered& line : lot.within)
                    deliver(*lot.rows.front(), line);
                for (const Delivered& line : lot.earlier)
                    deliverEarlier(*lot.rows.front(), line);
            }
            lot.within = {};
            lot.earlier = {};
        }
}

void Movements::shareOut(const LotRows& lot)
{
    constexpr Decimal Goods::*measures[]{&Goods::bags, &Goods::weight, &Goods::value};
    std::vector<Goods> left;
    for (const Movement* row : lot.rows)
        left.push_back({row->openingIn.bags + row->in.bags,
                        row->openingIn.weight + row->in.weight,
                        {},
                        row->openingIn.value + row->in.value});

    const auto share = [&](const Delivered& line, void (Movements::*deliverTo)(Movement&, const Delivered&)) {
        std::vector<Delivered> parts(lot.rows.size(),
                                     {{.rate = line.goods.rate}, line.deliveryNo, line.date});
        for (const auto measure : measures) {
            std::vector<Decimal*> balances;
            for (Goods& balance : left)
                balances.push_back(&(balance.*measure));
            const std::vector<Decimal> given = shareDelivered(line.goods.*measure, balances);
            for (std::size_t row = 0; row < parts.size(); ++row)
                parts[row].goods.*measure = given[row];
        }
        // The delivery, and its rent, go to the rows that gave some of it; to the first when none did.
        bool delivered = false;
        for (std::size_t row = 0; row < parts.size(); ++row) {
            Delivered& part = parts[row];
            if (part.goods.bags.isZero() && part.goods.weight.isZero() && part.goods.value.isZero())
                continue;
            part.rent = std::exchange(delivered, true) ? Decimal{} : line.rent;
            (this->*deliverTo)(*lot.rows[row], part);
        }
        if (!delivered)
            (this->*deliverTo)(*lot.rows.front(), line);
    };
    for (const Delivered& line : lot.earlier)
        share(line, &Movements::deliverEarlier);
    for (const Delivered& line : lot.within)
        share(line, &Movements::deliver);
}

void Movements::deliver(Movement& row, const Delivered& line)
{
    row.out.add(line.goods);
    row.rent += line.rent;
    if (!row.deliveredInPeriod())
        row.deliveryNumbers = line.deliveryNo.text();
    else if (row.deliveryNo != line.deliveryNo)
        row.deliveryNumbers += ',' + line.deliveryNo.text();
    row.deliveryNo = line.deliveryNo;
    row.deliveryDate = line.date;
}

void Movements::deliverEarlier(Movement& row, const Delivered& line)
{
    row.openingOut.add(line.goods);
    if (rules_.rateFrom == MovementRules::AllLines && row.in.rate <= 0)
        row.in.rate = line.goods.rate;
    if (!row.deliveredInPeriod()) {
        row.deliveryNo = line.deliveryNo;
        row.deliveryDate = line.date;
    }
}

} // namespace zovrek
