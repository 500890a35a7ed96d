#pragma once

#include <QColor>

class QWidget;

namespace zovrek {

namespace colours {

inline const QColor focus{255, 195, 230};
inline const QColor required{192, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor lightRed{255, 192, 192};
inline const QColor pickList{255, 255, 192};
inline const QColor grey{128, 128, 128};

} // namespace colours

// Gives the whole program its style, font, colours and formats, whatever the desktop's theme and language.
void applyLook();

// Colours the widget's own background; what lies on it keeps its colours.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
// A point size of 0 keeps the present size.
void setBold(QWidget* widget, qreal pointSize = 0);

// The hourglass, for as long as this lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    ~WaitCursor();
};

} // namespace zovrek
