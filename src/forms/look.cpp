#include "forms/look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

namespace zovrek {

namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A drop-down list of 10,000 parties must scroll, not fill the screen.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText ||
            hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    // A right-aligned heading must not run into its left-aligned neighbour.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_HeaderMargin ? 4 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A frame's caption keeps off the edge of its coloured ground.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect place = QProxyStyle::subControlRect(control, option, part, widget);
        return control == CC_GroupBox && part == SC_GroupBoxLabel ? place.translated(6, 1) : place;
    }
};

// Dates and numbers read the same on every machine; the machine's own settings are left alone.
void SetSystemDateFormat()
{
    QLocale::setDefault(QLocale::c());
}

} // namespace

void applyLook()
{
    SetSystemDateFormat();
    QApplication::setStyle(new Style);
    QFont font{QStringList{"Noto Sans", "Noto Sans Devanagari"}};
    font.setPixelSize(13);
    QApplication::setFont(font);

    QPalette palette{QColor{244, 244, 244}, QColor{236, 236, 236}};
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, {10, 80, 160});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A saved record is shown in disabled fields, and must be as easy to read as one being typed.
    palette.setColor(QPalette::Disabled, QPalette::Base, {246, 246, 246});
    palette.setColor(QPalette::Disabled, QPalette::Text, {48, 48, 48});
    palette.setColor(QPalette::Disabled, QPalette::WindowText, {64, 64, 64});
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, {150, 150, 150});
    palette.setColor(QPalette::Disabled, QPalette::Highlight, {130, 150, 175});
    QApplication::setPalette(palette);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, {64, 64, 64});
    QApplication::setPalette(palette, "QHeaderView");
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    const bool isButton = widget->inherits("QPushButton");
    palette.setColor(isButton ? QPalette::Button : QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(!isButton);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

void setBold(QWidget* widget, qreal pointSize)
{
    QFont font = widget->font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPixelSize(qRound(pointSize * 96 / 72));
    widget->setFont(font);
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace zovrek
