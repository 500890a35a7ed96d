#pragma once

#include "forms/arrange.h"
#include "forms/fields.h"
#include "fumigation/bill.h"

namespace zovrek {

// The boxes of a bill. The net cannot be typed, and follows every change of the others.
class BillBoxes {
public:
    using Figure = Decimal Bill::*;
    using Figures = std::vector<Figure>;

    // Makes boxes for these figures, among which are the total and the net.
    BillBoxes(Form& form, const Figures& figures);
    BillBoxes(const BillBoxes&) = delete;

    NumberBox* box(Figure figure) const;
    // The labelled boxes from that figure on.
    QLayout* rowFrom(Figure first) const;

    Bill read() const;
    // The net too is shown as it is given.
    void show(const Bill& bill) const;
    void setTotal(Decimal total) const;

private:
    struct Box {
        Figure figure;
        const char* name;
        const char* label;
        int characters;
        NumberBox* control = nullptr;
    };

    std::vector<Box> boxes_;
};

} // namespace zovrek
