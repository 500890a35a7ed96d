#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <variant>
#include <vector>

// Windows are laid out as nested rows, columns and grids:
//
//     frame("fraEntry", "Entry...", grid({{required("Name :"), txtName},
//                                         {"Rate :", row({txtRate, "Rent :", txtRent})}}))
namespace zovrek {

// A widget, a layout, the text of a label, or stretch().
struct Piece {
    Piece(QWidget* widget) : content(widget) {}
    Piece(QLayout* layout) : content(layout) {}
    Piece(const QString& text);
    Piece(const char* text) : Piece(QString::fromUtf8(text)) {}
    Piece() = default;

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int share = 0;
};

// Room that takes up what is left.
Piece stretch();
// This piece takes up what is left, in proportion to its share.
Piece grow(Piece piece, int share = 1);

QLayout* row(const std::vector<Piece>& pieces);
QLayout* column(const std::vector<Piece>& pieces);
// Labels are right-aligned. The last piece of a short line reaches to the right edge.
QLayout* grid(const std::vector<std::vector<Piece>>& lines);

// A box around related controls. Disabling it disables them.
QGroupBox* frame(const QString& name, const QString& caption, QLayout* content);
// A frame on a coloured ground, such as a window's bar of buttons.
QGroupBox* frame(const QString& name, const QString& caption, const QColor& ground, QLayout* content);

// Shows its text as it stands: never as markup.
QLabel* label(const QString& text, const QString& name = {});
// The red label of a field that must be filled.
QLabel* required(const QString& text);

// Makes a field about as wide as that many characters.
template <typename Widget>
Widget* sized(Widget* widget, int characters)
{
    widget->setFixedWidth(widget->fontMetrics().horizontalAdvance('0') * characters + 14);
    return widget;
}

// Shows a widget over the others of its window, within the window's bounds. The place is in the coordinates
// of `within`.
void floatOver(QWidget* floating, const QWidget* within, QRect place);

} // namespace zovrek
