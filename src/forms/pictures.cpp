#include "forms/pictures.h"

#include "forms/form.h"
#include "platform/files.h"

#include <QPainter>
#include <QPainterPath>

namespace zovrek {

namespace {

const QColor ink{45, 55, 72}, jute{214, 170, 100}, green{46, 139, 87}, blue{40, 105, 180}, red{200, 55, 50};

void drawLetter(QPainter& painter, const QColor& ground, const QString& letter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(QRectF{3, 3, 26, 26});
    QFont font = painter.font();
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF{3, 2, 26, 26}, Qt::AlignCenter, letter);
}

void drawSack(QPainter& painter, qreal left)
{
    QPainterPath sack{{left + 6, 10}};
    sack.cubicTo(left - 1, 16, left - 1, 28, left + 3, 28);
    sack.lineTo(left + 15, 28);
    sack.cubicTo(left + 19, 28, left + 19, 16, left + 12, 10);
    sack.addPolygon(
        QList<QPointF>{{left + 12, 10}, {left + 14, 5}, {left + 4, 5}, {left + 6, 10}, {left + 12, 10}});
    painter.setBrush(jute);
    painter.drawPath(sack);
}

void drawArrow(QPainter& painter, const QColor& colour, qreal tail, qreal tip)
{
    const qreal neck = tip + (tail > tip ? 7 : -7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QList<QPointF>{
        {23, tail}, {28, tail}, {28, neck}, {31.5, neck}, {25.5, tip}, {19.5, neck}, {23, neck}});
}

void drawSheet(QPainter& painter, const QColor& colour, QRectF place)
{
    painter.setBrush(colour);
    painter.drawRoundedRect(place, 2, 2);
}

// On a field of 32 by 32.
void draw(QPainter& painter, Glyph which)
{
    painter.setPen(QPen{ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    switch (which) {
    case Glyph::Program:
        painter.setBrush(jute);
        painter.drawPolygon(QList<QPointF>{{4, 13}, {28, 13}, {28, 28}, {4, 28}});
        painter.setBrush(red);
        painter.drawPolygon(QList<QPointF>{{2, 14}, {16, 4}, {30, 14}});
        return drawSheet(painter, ink, {12, 18, 8, 10});
    case Glyph::Deposit:
        drawSack(painter, 1);
        return drawArrow(painter, green, 6, 26);
    case Glyph::Delivery:
        drawSack(painter, 1);
        return drawArrow(painter, blue, 26, 6);
    case Glyph::Items:
        drawSack(painter, 12);
        return drawSack(painter, 2);
    case Glyph::Party:
        painter.setBrush(blue);
        painter.drawChord(QRectF{5, 17, 22, 22}, 0, 180 * 16);
        painter.setBrush(jute);
        return painter.drawEllipse(QRectF{10, 4, 12, 12});
    case Glyph::Reports:
        drawSheet(painter, Qt::white, {6, 3, 20, 26});
        for (const qreal y : {9, 14, 19, 24})
            painter.drawLine(QLineF{10, y, 22, y});
        return;
    case Glyph::Calculator:
        drawSheet(painter, ink, {6, 3, 20, 26});
        painter.fillRect(QRectF{9, 6, 14, 5}, QColor{190, 230, 190});
        for (int key = 0; key < 9; ++key)
            painter.fillRect(QRect{9 + key % 3 * 5, 13 + key / 3 * 5, 4, 4}, Qt::white);
        return;
    case Glyph::Book:
        drawSheet(painter, green, {6, 3, 20, 26});
        painter.drawLine(QLineF{10, 3, 10, 29});
        return painter.fillRect(QRectF{13, 8, 10, 5}, Qt::white);
    case Glyph::Net:
        painter.setBrush(QColor{150, 200, 245});
        painter.drawEllipse(QRectF{3, 3, 26, 26});
        painter.drawEllipse(QRectF{10, 3, 12, 26});
        return painter.drawLines(QList<QLineF>{{4, 12, 28, 12}, {4, 20, 28, 20}});
    case Glyph::About:
        return drawLetter(painter, blue, "i");
    case Glyph::Close:
        return drawLetter(painter, red, "×");
    case Glyph::Help:
        return drawLetter(painter, blue, "?");
    case Glyph::New:
        return drawLetter(painter, green, "+");
    case Glyph::Calendar:
        drawSheet(painter, Qt::white, {4, 5, 24, 23});
        drawSheet(painter, red, {4, 5, 24, 6});
        for (int day = 0; day < 6; ++day)
            painter.fillRect(QRect{8 + day % 3 * 6, 15 + day / 3 * 6, 4, 4}, ink);
    }
}

} // namespace

QIcon glyph(Glyph which)
{
    QIcon icon;
    for (const int size : {16, 32, which == Glyph::Program ? 256 : 64}) {
        QPixmap picture{size, size};
        picture.fill(Qt::transparent);
        QPainter painter{&picture};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        draw(painter, which);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

std::optional<PictureFile> choosePicture(Prompts& prompts)
{
    const std::optional<QString> path = prompts.chooseFile("(*.bmp;*.ico;*.jpg)|*.bmp;*.ico;*.jpg");
    if (!path)
        return std::nullopt;
    try {
        const QByteArray bytes = readFile(*path);
        if (bytes.isEmpty())
            throw Refusal({*path + " empty or not found."});
        if (QImage::fromData(bytes).isNull())
            throw Error("Invalid picture: " + *path);
        return PictureFile{*path, bytes};
    } catch (const Error& error) {
        showError(prompts, error);
        return std::nullopt;
    }
}

PictureBox::PictureBox(const QString& name, QSize size)
{
    setObjectName(name);
    setFixedSize(size);
    setFrameShape(Box);
    setAlignment(Qt::AlignCenter);
    setBackground(this, Qt::white);
    setTextColour(this, colours::grey);
}

void PictureBox::ShowPhoto(const QByteArray& bytes)
{
    hasPicture_ = picture_.loadFromData(bytes);
    setText(hasPicture_ ? "" : "No Image");
    update();
}

void PictureBox::clearPicture()
{
    hasPicture_ = false;
    clear();
    update();
}

// A label would grey its picture out in a disabled frame, and a signature must be readable while browsing.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasPicture_)
        return;
    QPainter painter{this};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), picture_);
}

HelpImage::HelpImage(Prompts& prompts, QString text, Opening opening)
    : prompts_(prompts), text_(std::move(text)), opening_(opening)
{
    setObjectName("imgHelp");
    setPixmap(glyph(Glyph::Help).pixmap(32));
    setAlignment(Qt::AlignCenter);
}

void HelpImage::mouseReleaseEvent(QMouseEvent*)
{
    if (opening_ == SingleClick)
        showHelp();
}

void HelpImage::mouseDoubleClickEvent(QMouseEvent*)
{
    if (opening_ == DoubleClick)
        showHelp();
}

void HelpImage::showHelp()
{
    prompts_.tell({text_, "Quick Help...", Icon::Information});
}

} // namespace zovrek
