#pragma once

#include "common/dates.h"
#include "common/decimal.h"
#include "common/error.h"
#include "common/list_entry.h"

#include <optional>
#include <span>
#include <vector>

namespace zovrek {

namespace messages {

inline const Message whrChanged{"The WHR has been changed since it was loaded. Cancel, and load it again.",
                                "Error Prompt", Icon::Critical};

} // namespace messages

struct BagsAndWeight {
    Decimal bags;
    Decimal weight;
};

struct DeliveryLine {
    // These four tie it to a line of the WHR.
    ListEntry item;
    ListEntry grade;
    ListEntry stack;
    Decimal rate;

    BagsAndWeight delivered;
    Period stored;
    Decimal rentRate;
    Decimal discount;
    // After the discount. A line without it gets it when it is saved.
    std::optional<Decimal> rent;
    QString remark;
    QString block;
    std::optional<Decimal> moisture;

    // What was in store when the line was proposed. It is never stored.
    std::optional<BagsAndWeight> left;

    bool isOfSameGoods(const DeliveryLine& other) const;
    Decimal valueOf(BagsAndWeight goods) const { return rate * goods.weight; }
};

struct Delivery {
    // They are kept as typed and enter no total.
    struct Charges {
        Decimal labour;
        Decimal cartage;
        Decimal freight;
        Decimal sundry;
        Decimal advance;
    };

    Decimal number;
    QDate date;
    Decimal whr;
    ListEntry party;
    QString depositor;
    QString handoverTo;
    QString remark;
    Charges charges;
    std::vector<DeliveryLine> lines;

    // Only to be shown. Of a proposed delivery, the WHR's value and signature; of a saved one, its rent.
    Decimal grossValue;
    QByteArray signature;
};

// How the lines of a WHR that hold the same goods (item, grade, stack and rate) give up a delivery of them:
// in line order, each gives what it still holds, down to 0, and the last of them bears any excess. It goes
// measure by measure: `left` points at what each line still holds of one measure, which loses what the line
// gives. Returns what each gave. The delivery window and the stock reports both share by it.
std::vector<Decimal> shareDelivered(Decimal delivered, std::span<Decimal* const> left);

// Takes an earlier delivery off what is `left` of a WHR's lines, shared out among the lines of its goods.
void takeOffDelivered(std::vector<DeliveryLine>& lines, const DeliveryLine& earlier);

} // namespace zovrek
