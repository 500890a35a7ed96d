#pragma once

#include "common/context.h"
#include "db/database.h"

namespace zovrek {

// The move of some lines of a WHR to other stacks.
struct StackTransfer {
    struct Place {
        ListEntry godown;
        ListEntry stack;
        QString block;
    };

    // A line that stays has no godown, stack or date to go to.
    struct Line {
        Id depositLine = 0;
        Place from;
        Place to;
        QDate date;
    };

    Id deposit = 0;
    Id transaction = 0;
    Decimal whr;
    QDate depositDate;
    ListEntry party;
    QString address;
    QString phone;

    std::vector<Line> lines;
    Decimal charge;
    QString reason;
};

// A transfer is only a record: the goods stay booked at the place of their deposit, and the charge is posted
// nowhere. Once saved it cannot be changed.
class StackTransferStore {
public:
    explicit StackTransferStore(Context& context) : context_(context), db_(context.db) {}

    // The WHR of that transaction, with its lines at the place of their deposit.
    StackTransfer propose(Id transaction) const;
    // By name.
    ListEntries stacksOf(Id godown) const;

    // Stores the lines that move under one slip number and returns it; 0 when none moves. Refuses a line
    // that has only some of godown, stack and date, and a WHR that has been changed since it was proposed.
    Id save(const StackTransfer& transfer);

private:
    bool isComplete(const StackTransfer::Line& line) const;
    bool isStillDeposited(const StackTransfer& transfer, const StackTransfer::Line& line) const;

    Context& context_;
    Database& db_;
};

} // namespace zovrek
