#pragma once

#include "forms/prompts.h"

#include <QIcon>
#include <QLabel>

namespace zovrek {

// The program's small drawings.
enum class Glyph {
    Program,
    Deposit,
    Delivery,
    Items,
    Party,
    Reports,
    Calculator,
    Book,
    Net,
    About,
    Close,
    Help,
    Calendar,
    New
};

QIcon glyph(Glyph which);

// A picture file that the user has chosen.
struct PictureFile {
    QString path;
    QByteArray bytes;
};

// Asks for a picture file. One that cannot be read, or is no picture, is reported and not taken.
std::optional<PictureFile> choosePicture(Prompts& prompts);

// Shows a stored picture, stretched to its box.
class PictureBox : public QLabel {
public:
    PictureBox(const QString& name, QSize size);

    // No bytes, or bytes that are no picture, show the placeholder.
    void ShowPhoto(const QByteArray& bytes);
    bool hasPicture() const { return hasPicture_; }
    // Shows nothing at all.
    void clearPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool hasPicture_ = false;
};

// The question mark that shows a window's quick help.
class HelpImage : public QLabel {
public:
    enum Opening { DoubleClick, SingleClick };

    HelpImage(Prompts& prompts, QString text, Opening opening = DoubleClick);

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showHelp();

    Prompts& prompts_;
    QString text_;
    Opening opening_;
};

} // namespace zovrek
