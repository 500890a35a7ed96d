#pragma once

#include "common/dates.h"
#include "common/decimal.h"
#include "common/error.h"
#include "common/text.h"
#include "forms/control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zovrek {

class Button : public QPushButton, public Control {
public:
    explicit Button(const QString& caption, Action action = {});

    Action onClick;

    // Takes the focus, if the control that has it agrees, and clicks.
    void press();

protected:
    bool event(QEvent* event) override;
    KeyUse previewKey(QKeyEvent& event) override;
    void enterPressed() override { press(); }
};

class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(const QString& caption);
};

// The options that share a parent widget, or a QButtonGroup, exclude each other.
class Option : public QRadioButton, public Control {
public:
    explicit Option(const QString& caption);

    // This option has been chosen, by the user or the program.
    Action onChoose;
};

// Lets a line edit take only the characters that a filter passes, typed or pasted. Null: any.
void setKeyFilter(QLineEdit* edit, KeyFilter filter);

class TextBox : public QLineEdit, public Control {
public:
    explicit TextBox(TextRule rule = nullptr, KeyFilter filter = nullptr);

    // The user has changed the text.
    Action onType;

    // Refuses to be left blank.
    void require(const Message& otherwise);
    // Shows a bar for each character.
    void maskAsPassword();

    QString trimmed() const { return trimBlanks(text()); }
    Decimal number() const { return Decimal::read(text()); }
    void setNumber(Decimal number) { setText(number.text()); }
    // A long text is shown from its beginning.
    void setText(const QString& text);

protected:
    void gotFocus() override { selectAll(); }
    void clearText() override { clear(); }
};

// A right-aligned box for an amount. Left, it shows its number by the given rule.
class NumberBox : public TextBox {
public:
    explicit NumberBox(TextRule rule = plainNumber, KeyFilter filter = amountKeyFilter);
};

// A text of several lines. Enter leaves a line break and moves on.
class MemoBox : public QPlainTextEdit, public Control {
public:
    explicit MemoBox(int lines, TextRule rule = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

protected:
    void enterPressed() override;
    void clearText() override { clear(); }
};

// A date that is typed (see readDate), stepped with Up and Down, or picked from a calendar (F4).
class DateBox : public QLineEdit, public Control {
public:
    explicit DateBox(const QString& format = documentDateFormat);

    // The user has committed another date. Dates that the program sets pass no rule and fire nothing.
    Action onChange;
    // An empty box is then no fault, and its date is invalid.
    bool mayBeEmpty = false;

    QDate date() const { return date_; }
    void setDate(QDate date);
    // A date that the user commits outside the period becomes `instead`.
    void keepWithin(Period period, QDate instead);

protected:
    KeyUse previewKey(QKeyEvent& event) override;
    bool commitInput(bool complain) override;
    void gotFocus() override { selectAll(); }

private:
    void commit(QDate date);
    void step(int by);
    void showCalendar();

    QString format_;
    QDate date_;
    std::function<QDate(QDate)> rule_;
};

} // namespace zovrek
