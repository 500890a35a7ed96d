#pragma once

#include "printing/formula.h"

#include <optional>

namespace zovrek {

// A layout file (docs/layouts.md), read and bound to its rows. Lengths are in points.
struct Layout {
    enum class Align { Left, Centre, Right };

    struct Style {
        double size = 9;
        bool bold = false;
        Align align = Align::Left;
        // A figure never wraps: when it is too wide it is set smaller.
        bool figure = false;
    };

    struct Cell {
        Formula content;
        Formula label; // small, above the content
        Style style;
        double width = 1; // its share of the line
        bool picture = false;
        bool box = false;
        bool shade = false;
        bool overline = false; // a place to sign
    };

    struct Line {
        std::vector<Cell> cells;
        Formula when;
        double height = 0; // at least
        bool rule = false;
    };

    using Band = std::vector<Line>;

    struct Column : Cell {
        QString heading;
        QString over; // a heading that neighbours share
        Formula total;
    };

    struct Group {
        Formula key;
        Formula heading;
        Formula total;
        bool newPage = false;
    };

    bool landscape = false;
    double fontSize = 9;
    // Rows with one value of this key make one document, which starts on a new page.
    Formula recordKey;

    Band pageHead;
    Band head;
    std::vector<Column> columns;
    double rowHeight = 0; // at least
    std::vector<Group> groups;
    Formula grandTotal;
    Band foot;
};

// Throws Error, naming the layout and the line, when the text is no layout or does not fit the rows.
Layout readLayout(const QString& name, const QString& text, const Rows& rows, const TextFields& fields);

// The text of a layout that the program holds inside, such as dsrLedger.
QString builtInLayout(const QString& name);

} // namespace zovrek
