#include "printing/ui/typesetter.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace zovrek {

namespace {

// Text is set in one large, unhinted size and scaled down, so that no device rounds its widths.
constexpr int masterSize = 100;

QFont masterFont(bool bold)
{
    QFont font{QStringList{"Noto Sans", "Noto Sans Devanagari"}};
    font.setPixelSize(masterSize);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

Typesetter::Face::Face(bool bold) : font(masterFont(bold)), metrics(font)
{
    for (std::size_t code = ' '; code < advance.size(); ++code)
        advance[code] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
}

Typesetter::Typesetter() : regular_(false), bold_(true) {}

double Typesetter::width(QStringView text, const Layout::Style& style) const
{
    const Face& face = faceOf(style);
    double width = 0;
    for (const QChar character : text) {
        if (character.unicode() >= face.advance.size()) {
            double& known = face.shapedWidths[text.toString()];
            if (known == 0)
                known = face.metrics.horizontalAdvance(text.toString());
            width = known;
            break;
        }
        width += face.advance[character.unicode()];
    }
    return width * style.size / masterSize;
}

bool Typesetter::fitsOneLine(std::string_view utf8, const Layout::Style& style, double width) const
{
    const Face& face = faceOf(style);
    double room = width * masterSize / style.size;
    for (const unsigned char byte : utf8) {
        if (byte < ' ' || byte >= face.advance.size())
            return false;
        room -= face.advance[byte];
    }
    return room >= 0;
}

// How much of the text goes on the first line: whole words, or whole letters of a word that is too long.
qsizetype Typesetter::lineEnd(QStringView text, const Layout::Style& style, double width) const
{
    qsizetype end = 0;
    while (end < text.size()) {
        qsizetype next = text.indexOf(' ', end + 1);
        if (next < 0)
            next = text.size();
        if (this->width(text.left(next), style) > width)
            break;
        end = next;
    }
    if (end > 0)
        return end;
    QTextBoundaryFinder letters{QTextBoundaryFinder::Grapheme, text.left(500)};
    end = letters.toNextBoundary();
    for (qsizetype next = end; next > 0 && this->width(text.left(next), style) <= width;
         next = letters.toNextBoundary())
        end = next;
    return end;
}

QStringList Typesetter::wrap(const QString& text, const Layout::Style& style, double width) const
{
    const bool oneLine = !text.contains('\n');
    if (style.figure)
        return {oneLine ? text : text.simplified()};
    if (oneLine && this->width(text, style) <= width)
        return {text};
    QStringList lines;
    for (QStringView rest : QStringView{text}.trimmed().tokenize(u'\n')) {
        rest = rest.trimmed();
        do {
            const qsizetype end = rest.isEmpty() ? 0 : lineEnd(rest, style, width);
            lines << rest.left(end).toString();
            rest = rest.mid(end).trimmed();
        } while (!rest.isEmpty());
    }
    return lines.isEmpty() ? QStringList{""} : lines;
}

void Typesetter::draw(QPainter& painter, const QString& line, const Layout::Style& style, QPointF topLeft,
                      double width) const
{
    const double natural = this->width(line, style);
    const double shrink = natural > width ? width / natural : 1;
    const double spare = width - natural * shrink;
    const double indent = style.align == Layout::Align::Right    ? spare
                          : style.align == Layout::Align::Centre ? spare / 2
                                                                 : 0;
    const double scale = style.size * shrink / masterSize;
    painter.save();
    painter.translate(topLeft.x() + indent, topLeft.y() + style.size * 1.03);
    painter.scale(scale, scale);
    painter.setFont(faceOf(style).font);
    painter.drawText(QPointF{}, line);
    painter.restore();
}

} // namespace zovrek
