#pragma once

#include "common/decimal.h"
#include "common/list_entry.h"

#include <QDate>

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zovrek {

// What makes a delivered line and a deposited line the same goods.
struct Lot {
    Id whr = 0; // its ALL_TRANSECTION
    Id item = 0;
    Id grade = 0;
    Id stack = 0;
    Decimal rate;

    bool operator==(const Lot&) const = default;
};

struct Goods {
    Decimal bags;
    Decimal weight;
    Decimal rate; // of a sum, that of the last line added
    Decimal value;

    void add(const Goods& line);
};

// A WHR's latest lien, and its transfer to another warehouse.
struct Encumbrance {
    QString bank;
    QDate lienDate;
    QString releaseOrder;
    QString transferredTo;
    QDate transferDate;
};

// One line of a deposit or of a delivery.
struct MovedLine {
    Lot lot;
    Goods goods;
    Decimal receiptNo;
    Id party = 0;
    QDate date;
    QString block;
    QString depositor;
    // Of a deposit; few have one.
    std::shared_ptr<const Encumbrance> encumbrance;
    // Of a delivery.
    Decimal deliveryNo;
    Decimal rent;
};

// What came into a lot and went out of it, before a period and within it: one row of a work table.
struct Movement {
    Lot lot;
    Decimal receiptNo;
    Id party = 0;
    QDate depositDate;
    QString block;
    QString depositor;
    std::shared_ptr<const Encumbrance> encumbrance;

    Goods openingIn;
    Goods openingOut;
    Goods in;
    Goods out;

    // The period's last delivery or, without one, the last before it. There is none while the date is
    // invalid.
    Decimal deliveryNo;
    QDate deliveryDate;
    // Of the period's deliveries: "2,4".
    QString deliveryNumbers;
    Decimal rent;

    // A WHR's charges stand on its first row.
    Decimal warehouseCharges;
    Decimal miscCharges;
    QDate paymentDate;

    bool deliveredInPeriod() const { return !deliveryNumbers.isEmpty(); }
    Decimal closingBags() const { return openingIn.bags - openingOut.bags + in.bags - out.bags; }
    Decimal closingWeight() const { return openingIn.weight - openingOut.weight + in.weight - out.weight; }
    Decimal closingWeightAtRate() const;
};

// Where the builds differ in the rows that they make.
struct MovementRules {
    // Which lines give a row its inflow rate. Each takes in those before it.
    enum RateFrom { PeriodDeposits, AllDeposits, AllLines };

    RateFrom rateFrom = AllLines;
    // A row that a delivery makes takes that day for its deposit date.
    bool datedByDelivery = false;
};

// Folds goods lines into movements. The four kinds of line must come in the order of these functions, and
// each kind in order of date; then finish(). Each deposit line has a row of its own. A delivered line goes to
// the first row of its lot, and an earlier one that matches no lot to the first row of its item. But when
// several lines of the WHR hold the lot, they share its deliveries as the delivery window does, those before
// the period first.
class Movements {
public:
    explicit Movements(MovementRules rules) : rules_(rules) {}

    void addDeposit(const MovedLine& line);
    void addDelivery(const MovedLine& line);
    void addEarlierDeposit(const MovedLine& line);
    void addEarlierDelivery(const MovedLine& line);
    // Brings in the deliveries that waited to know how many lines share them.
    void finish();

    // Null when the WHR has no row.
    Movement* firstRowOf(Id whr);
    // In the order in which they were made.
    const std::deque<Movement>& rows() const { return rows_; }

private:
    // What a delivered line brings to a row.
    struct Delivered {
        Goods goods;
        Decimal deliveryNo;
        QDate date;
        Decimal rent;

        static Delivered of(const MovedLine& line)
        {
            return {line.goods, line.deliveryNo, line.date, line.rent};
        }
    };

    // The rows of one lot of a WHR: one for each of its deposit lines, in line order, of which the first may
    // have been made by a delivery; or only the one that a delivery made.
    struct LotRows {
        Lot lot;
        std::vector<Movement*> rows;
        std::size_t deposits = 0;
        // Deliveries held back until the lot's deposits are known, each kind in order of date.
        std::vector<Delivered> within;
        std::vector<Delivered> earlier;
    };

    Movement& makeRow(const MovedLine& line, LotRows& lot);
    LotRows& lotOf(const Lot& lot);
    LotRows* existingLot(const Lot& lot);
    void deliver(Movement& row, const Delivered& line);
    void deliverEarlier(Movement& row, const Delivered& line);
    void shareOut(const LotRows& lot);

    MovementRules rules_;
    std::deque<Movement> rows_;
    // Each WHR's lots in the order of their first rows.
    std::unordered_map<Id, std::vector<LotRows>> lotsByWhr_;
};

} // namespace zovrek
