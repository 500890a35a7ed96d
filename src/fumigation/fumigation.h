#pragma once

#include "fumigation/bill.h"

#include <QDate>

namespace zovrek {

// A stack, in the godown where it stood when it was treated. It may have been moved since.
struct TreatedStack {
    Id godown = 0;
    Id stack = 0;
    QString name; // G1 - S1
};

// What both kinds of fumigation record. Neither is posted to the books.
struct Fumigation {
    QDate date;
    QString by;
    QString remark;
    Bill bill;
};

struct DueStack : TreatedStack {
    QDate nextDate;
};

// The warehouse's own fumigation of a godown. Its lines carry no VAT, and its bill nothing but VAT.
struct GeneralFumigation : Fumigation {
    std::vector<DueStack> stacks;
    std::vector<MedicineLine> lines;
};

struct PartyFumigationLine : MedicineLine {
    TreatedStack place;
    QString block;
};

// A fumigation at a party's request. Its bill has a discount, ST and VAT.
struct PartyFumigation : Fumigation {
    ListEntry party;
    QString block; // typed after the last line
    std::vector<PartyFumigationLine> lines;
};

} // namespace zovrek
