#include "forms/fields.h"

#include "forms/form.h"
#include "forms/pictures.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QWidgetAction>

namespace zovrek {

namespace {

class FilterValidator : public QValidator {
public:
    FilterValidator(KeyFilter filter, QObject* parent) : QValidator(parent), filter_(filter) {}

    // Only what the user adds is judged: the program may have put in a text, such as a negative amount,
    // that could not be typed, and the user must still be able to change it.
    State validate(QString& text, int&) const override
    {
        const auto refused = [this](const QString& of) {
            return std::ranges::count_if(of, std::not_fn(filter_));
        };
        if (static_cast<QLineEdit*>(parent())->isModified() && refused(text) > refused(accepted_))
            return Invalid;
        accepted_ = text;
        return Acceptable;
    }

private:
    KeyFilter filter_;
    mutable QString accepted_;
};

// Where the day, the month and the year begin in a date's text.
std::vector<int> partStarts(const QString& date)
{
    std::vector<int> starts;
    for (int at = 0; at < date.size(); ++at)
        if (date[at].isLetterOrNumber() && (at == 0 || !date[at - 1].isLetterOrNumber()))
            starts.push_back(at);
    return starts;
}

} // namespace

Button::Button(const QString& caption, Action action) : QPushButton(caption), onClick(std::move(action))
{
    showsFocusColour = false;
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
}

void Button::press()
{
    if (usable() && form().moveTo(this))
        click();
}

bool Button::event(QEvent* event)
{
    // Qt would click a tenth of a second later, and without the validation: too late for a quick typist.
    if (event->type() != QEvent::Shortcut)
        return QPushButton::event(event);
    if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
        form().moveTo(this);
    else
        press();
    return true;
}

Control::KeyUse Button::previewKey(QKeyEvent& event)
{
    const int key = event.key();
    if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)
        return KeyUse::ForHooks;
    form().moveOn(key == Qt::Key_Right || key == Qt::Key_Down);
    return KeyUse::Used;
}

CheckBox::CheckBox(const QString& caption) : QCheckBox(caption)
{
    showsFocusColour = false;
    // Qt would move the focus behind the form's back.
    keys[Qt::Key_Up] = keys[Qt::Key_Left] = [this] { form().moveOn(false); };
    keys[Qt::Key_Down] = keys[Qt::Key_Right] = [this] { form().moveOn(); };
}

Option::Option(const QString& caption) : QRadioButton(caption)
{
    showsFocusColour = false;
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            fire(onChoose);
    });
}

void setKeyFilter(QLineEdit* edit, KeyFilter filter)
{
    delete edit->validator();
    edit->setValidator(filter ? new FilterValidator{filter, edit} : nullptr);
}

TextBox::TextBox(TextRule rule, KeyFilter filter)
{
    setKeyFilter(this, filter);
    if (rule)
        normalise = [this, rule] { setText(rule(text())); };
    connect(this, &QLineEdit::textEdited, this, [this] { fire(onType); });
}

void TextBox::require(const Message& otherwise)
{
    validate = [this, otherwise] { return form().check(!trimmed().isEmpty(), otherwise); };
}

void TextBox::maskAsPassword()
{
    setEchoMode(Password);
    setStyleSheet("QLineEdit { lineedit-password-character: 124; }");
}

void TextBox::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLineEdit::setText(text);
    if (!hasFocus())
        setCursorPosition(0);
}

NumberBox::NumberBox(TextRule rule, KeyFilter filter) : TextBox(rule, filter)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

MemoBox::MemoBox(int lines, TextRule rule)
{
    document()->setDocumentMargin(2);
    setFixedHeight(fontMetrics().lineSpacing() * lines + 8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (lines == 1)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (rule)
        normalise = [this, rule] { setText(rule(text())); };
}

void MemoBox::enterPressed()
{
    moveCursor(QTextCursor::End);
    if (!text().isEmpty() && !text().endsWith('\n'))
        insertPlainText("\n");
    moveCursor(QTextCursor::Start);
    form().moveOn();
}

DateBox::DateBox(const QString& format) : format_(format)
{
    setFixedWidth(fontMetrics().horizontalAdvance(dateText({2000, 9, 28}, format) + "WW") + 26);
    connect(addAction(glyph(Glyph::Calendar), TrailingPosition), &QAction::triggered, this,
            [this] { showCalendar(); });
}

void DateBox::setDate(QDate date)
{
    date_ = date;
    setText(dateText(date, format_));
}

void DateBox::keepWithin(Period period, QDate instead)
{
    // A setup row without a financial year sets no bounds.
    if (period.from.isValid() && period.to.isValid())
        rule_ = [=](QDate date) { return period.contains(date) ? date : instead; };
}

void DateBox::commit(QDate date)
{
    const QDate before = date_;
    setDate(rule_ && date.isValid() && date != before ? rule_(date) : date);
    if (date_ != before)
        fire(onChange);
}

bool DateBox::commitInput(bool complain)
{
    if (text() == dateText(date_, format_))
        return true;
    const QDate typed = readDate(text(), date_);
    if (typed.isValid() || (mayBeEmpty && text().trimmed().isEmpty())) {
        commit(typed);
        return true;
    }
    // Left for Save, the unreadable text stays, so that it is refused and no old date is stored in its place.
    if (complain)
        form().tell(messages::invalidDateRange);
    return false;
}

// Steps the day, the month or the year, whichever holds the cursor or the start of the selection.
void DateBox::step(int by)
{
    const QDate typed = readDate(text(), date_);
    const QDate from = typed.isValid() ? typed : date_;
    if (!from.isValid())
        return;
    const int cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto part = std::ranges::count_if(partStarts(text()), [=](int at) { return at <= cursor; });
    commit(part <= 1 ? from.addDays(by) : part == 2 ? from.addMonths(by) : from.addYears(by));
    // The cursor keeps to its part, though the name of the month may have another length now.
    if (const std::vector<int> starts = partStarts(text()); part > 1 && part <= std::ssize(starts))
        setCursorPosition(starts[part - 1]);
    else
        selectAll();
}

Control::KeyUse DateBox::previewKey(QKeyEvent& event)
{
    if (event.key() == Qt::Key_F4 || (event.key() == Qt::Key_Down && event.modifiers() & Qt::AltModifier))
        showCalendar();
    else if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)
        step(event.key() == Qt::Key_Up ? 1 : -1);
    else
        return KeyUse::ForHooks;
    return KeyUse::Used;
}

void DateBox::showCalendar()
{
    auto* popup = new QMenu{this};
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setPalette(QPalette{});
    if (date_.isValid())
        calendar->setSelectedDate(date_);
    auto* holder = new QWidgetAction{popup};
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    const auto take = [this, popup](QDate date) {
        popup->close();
        commit(date);
        selectAll();
    };
    connect(calendar, &QCalendarWidget::clicked, this, take);
    connect(calendar, &QCalendarWidget::activated, this, take);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

} // namespace zovrek
