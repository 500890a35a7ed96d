#pragma once

#include "printing/layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <array>

class QPainter;

namespace zovrek {

// Measures, wraps and draws text in points, the same on the screen, the printer and in a PDF.
class Typesetter {
public:
    Typesetter();

    static double lineHeight(const Layout::Style& style) { return style.size * 1.34; }

    double width(QStringView text, const Layout::Style& style) const;
    // True when a stored text is sure to take one line. Far quicker than wrap(), for paginating long tables.
    bool fitsOneLine(std::string_view utf8, const Layout::Style& style, double width) const;
    // At least one line. A figure is not wrapped.
    QStringList wrap(const QString& text, const Layout::Style& style, double width) const;
    // One line, set smaller if it is wider than its place.
    void draw(QPainter& painter, const QString& line, const Layout::Style& style, QPointF topLeft,
              double width) const;

private:
    struct Face {
        explicit Face(bool bold);

        QFont font;
        QFontMetricsF metrics;
        std::array<double, 128> advance{};
        // Shaping is slow, and a long table repeats its Hindi names.
        mutable QHash<QString, double> shapedWidths;
    };

    const Face& faceOf(const Layout::Style& style) const { return style.bold ? bold_ : regular_; }
    qsizetype lineEnd(QStringView text, const Layout::Style& style, double width) const;

    Face regular_;
    Face bold_;
};

} // namespace zovrek
