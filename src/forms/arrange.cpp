#include "forms/arrange.h"

#include "forms/look.h"

#include <QBoxLayout>

namespace zovrek {

namespace {

constexpr int gap = 6;

QLayout* box(QBoxLayout::Direction direction, const std::vector<Piece>& pieces)
{
    auto* layout = new QBoxLayout{direction};
    layout->setSpacing(gap);
    for (const Piece& piece : pieces) {
        if (auto* const* widget = std::get_if<QWidget*>(&piece.content))
            layout->addWidget(*widget, piece.share);
        else if (auto* const* inner = std::get_if<QLayout*>(&piece.content))
            layout->addLayout(*inner, piece.share);
        else
            layout->addStretch(piece.share);
    }
    return layout;
}

} // namespace

Piece::Piece(const QString& text) : content(label(text)) {}

Piece stretch()
{
    return grow({});
}

Piece grow(Piece piece, int share)
{
    piece.share = share;
    return piece;
}

QLayout* row(const std::vector<Piece>& pieces)
{
    return box(QBoxLayout::LeftToRight, pieces);
}

QLayout* column(const std::vector<Piece>& pieces)
{
    return box(QBoxLayout::TopToBottom, pieces);
}

QLayout* grid(const std::vector<std::vector<Piece>>& lines)
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(gap);
    layout->setVerticalSpacing(gap - 2);
    int width = 0;
    for (const std::vector<Piece>& line : lines)
        width = std::max(width, static_cast<int>(line.size()));
    for (int y = 0; const std::vector<Piece>& line : lines) {
        for (int x = 0; const Piece& piece : line) {
            const bool last = &piece == &line.back();
            const int span = last ? width - x : 1;
            if (auto* const* widget = std::get_if<QWidget*>(&piece.content)) {
                auto* text = qobject_cast<QLabel*>(*widget);
                if (text && !last && text->objectName().isEmpty())
                    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                layout->addWidget(*widget, y, x, 1, span);
            } else if (auto* const* inner = std::get_if<QLayout*>(&piece.content)) {
                layout->addLayout(*inner, y, x, 1, span);
            }
            if (piece.share > 0)
                layout->setColumnStretch(x, piece.share);
            ++x;
        }
        ++y;
    }
    return layout;
}

QGroupBox* frame(const QString& name, const QString& caption, QLayout* content)
{
    auto* frame = new QGroupBox{caption};
    frame->setObjectName(name);
    content->setContentsMargins(gap, gap, gap, gap);
    frame->setLayout(content);
    return frame;
}

QGroupBox* frame(const QString& name, const QString& caption, const QColor& ground, QLayout* content)
{
    QGroupBox* coloured = frame(name, caption, content);
    setBackground(coloured, ground);
    if (ground.lightness() <= colours::grey.lightness())
        setTextColour(coloured, Qt::white);
    return coloured;
}

QLabel* label(const QString& text, const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* required(const QString& text)
{
    QLabel* red = label(text);
    setTextColour(red, colours::required);
    return red;
}

void floatOver(QWidget* floating, const QWidget* within, QRect place)
{
    const QWidget* parent = floating->parentWidget();
    place.moveTopLeft(parent->mapFromGlobal(within->mapToGlobal(place.topLeft())));
    place.setSize(place.size().expandedTo(floating->minimumSizeHint()).boundedTo(parent->size()));
    place.moveTo(std::clamp(place.x(), 0, parent->width() - place.width()),
                 std::clamp(place.y(), 0, parent->height() - place.height()));
    floating->setGeometry(place);
    floating->show();
    floating->raise();
}

} // namespace zovrek
