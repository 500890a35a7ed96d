#include "forms/form.h"

#include "common/error_log.h"
#include "forms/fields.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace zovrek {

namespace {

constexpr int twipsPerPixel = 15;
constexpr int titleBarHeight = 24;

void paintFocus(Control& control, bool focused)
{
    if (!control.showsFocusColour)
        return;
    QPalette palette = control.widget()->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, focused ? colours::focus : QColor(Qt::white));
        // The style pales the face of a drop-down list; this comes out as the focus colour.
        palette.setColor(group, QPalette::Button, focused ? QColor(240, 150, 200) : QColor(Qt::white));
    }
    control.widget()->setPalette(palette);
}

// Text boxes would keep Ctrl+A, Ctrl+D and the like for themselves; these belong to the main menu.
bool isMenuShortcut(const QKeyEvent& event)
{
    return event.modifiers() == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() < Qt::Key_V;
}

// Alt with a letter that is no button's just now. A box would take it as the plain letter.
bool isIdleMnemonic(const QKeyEvent& event)
{
    return event.modifiers() & Qt::AltModifier && !(event.modifiers() & Qt::ControlModifier) &&
           !event.text().isEmpty() && event.text().front().isPrint();
}

} // namespace

void showError(Prompts& prompts, const Error& error, const QString& title)
{
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    prompts.tell(refusal ? refusal->message() : Message{error.description(), title, Icon::Critical});
}

void showError(UiContext& context, const Error& error)
{
    if (dynamic_cast<const ListNotFilled*>(&error))
        ErrorLog(context.platform, LogFile::General, error);
    showError(context.prompts, error);
}

bool Control::usable() const
{
    return widget_->isEnabledTo(form_) && widget_->isVisibleTo(form_);
}

void Control::enterPressed()
{
    form_->moveOn();
}

void Control::fire(const Action& hook) const
{
    // A copy, since a hook may replace itself.
    if (hook)
        form_->attempt(Action{hook});
}

Form::Form(UiContext& uiContext, const QString& name, const QString& caption)
    : context(uiContext), db(uiContext.db)
{
    setObjectName(name);
    setWindowTitle(caption);
}

Form::~Form()
{
    // The controls are deleted after this, and send focus events as they go.
    current_ = nullptr;
    controls_.clear();
}

void Form::activate()
{
    attempt([this] { Form_Activate(); });
}

void Form::unload()
{
    QWidget* frame = parentWidget();
    const bool framed = qobject_cast<QMdiSubWindow*>(frame) || qobject_cast<QDialog*>(frame);
    if ((framed ? frame : this)->close())
        unloaded_ = true;
}

void Form::closeEvent(QCloseEvent* event)
{
    event->setAccepted(busy_ == 0);
}

void Form::Busy::yield() const
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form::setContent(QLayout* layout, int widthTwips, int heightTwips)
{
    layout->setContentsMargins(6, 6, 6, 6);
    setLayout(layout);
    // Never less than the controls need, whatever the fonts and the scaling.
    setMinimumSize(layout->totalMinimumSize().expandedTo(
        {widthTwips / twipsPerPixel, heightTwips / twipsPerPixel - titleBarHeight}));
}

void Form::adopt(const QString& name, Control* control, QWidget* widget)
{
    const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    widget->setObjectName(name);
    widget->setParent(this);
    widget->setHidden(hidden);
    // Otherwise a turn of the wheel over it would send the next keys there.
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    control->form_ = this;
    control->widget_ = widget;
    controls_.push_back(control);
    paintFocus(*control, false);
    widget->installEventFilter(this);
    for (QWidget* part : widget->findChildren<QWidget*>())
        if (widget->isAncestorOf(part))
            part->installEventFilter(this);
}

void Form::setTabOrder(const std::vector<Control*>& controls)
{
    std::erase_if(controls_, [&](Control* control) { return std::ranges::count(controls, control) > 0; });
    controls_.insert(controls_.begin(), controls.begin(), controls.end());
}

Control* Form::controlOf(QObject* object) const
{
    for (; object && object != this; object = object->parent())
        for (Control* control : controls_)
            if (control->widget_ == object)
                return control;
    return nullptr;
}

Control* Form::neighbour(const Control* from, bool forward) const
{
    const auto count = std::ssize(controls_);
    auto index = std::ranges::find(controls_, from) - controls_.begin();
    if (index == count && forward)
        index = count - 1;
    for (auto step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        if (controls_[index]->tabStop && controls_[index]->usable())
            return controls_[index];
    }
    return nullptr;
}

bool Form::attempt(const Control::Action& work) const
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        showError(context, error);
    } catch (const std::exception& failure) {
        showError(context.prompts, Error{failure.what()});
    }
    return false;
}

bool Form::check(bool condition, const Message& otherwise) const
{
    if (!condition)
        tell(otherwise);
    return condition;
}

bool Form::passes(const std::function<bool()>& hook) const
{
    bool passed = !hook;
    if (hook)
        attempt([&] { passed = hook(); });
    return passed;
}

bool Form::accepts(Control* control)
{
    return passes([control] { return control->commitInput(true); }) && passes(control->validate);
}

bool Form::arrive(Control* target, bool warnings)
{
    if (!target || !target->usable() || unloaded_)
        return false;
    if (target == current_) {
        if (controlOf(focusWidget()) != target)
            target->widget_->setFocus();
        return true;
    }
    Control* left = std::exchange(current_, nullptr);
    target->widget_->setFocus();
    if (left) {
        paintFocus(*left, false);
        left->fire([left] {
            left->commitInput(false);
            left->lostFocus();
        });
        left->fire(left->normalise);
        left->fire(left->onLeave);
        if (!current_ && warnings && left->usable() && !passes(left->warn))
            arrive(left, false);
        // A hook has sent the focus elsewhere, or closed the window.
        if (current_ || unloaded_)
            return current_ == target;
    }
    current_ = target;
    if (controlOf(focusWidget()) != target)
        target->widget_->setFocus();
    paintFocus(*target, true);
    target->fire([target] { target->gotFocus(); });
    target->fire(target->onEnter);
    return true;
}

void Form::focus(Control* target)
{
    arrive(target, false);
}

bool Form::moveTo(Control* target)
{
    if (!target)
        return false;
    Control* from = current_;
    if (from && from != target && target->causesValidation && from->usable() && !accepts(from)) {
        focus(current_);
        return false;
    }
    return arrive(target, target->causesValidation);
}

void Form::moveOn(bool forward)
{
    moveTo(neighbour(current_, forward));
}

void Form::restoreFocus()
{
    focus(current_ && current_->usable() ? current_ : neighbour(nullptr, true));
}

// Qt calls this when the focused control is hidden or disabled. The focus is only parked, so that it stays
// within the form; the hooks run when the program or the user next moves it.
bool Form::focusNextPrevChild(bool next)
{
    if (Control* target = neighbour(controlOf(focusWidget()), next))
        target->widget_->setFocus();
    return true;
}

bool Form::sweep(bool skipCombos)
{
    const QScopedValueRollback sweeping{sweeping_, true};
    for (Control* control : std::vector{controls_}) {
        if (!control->usable() || (skipCombos && control->isCombo()))
            continue;
        if (!accepts(control) || (control->normalise && !attempt(control->normalise))) {
            focus(control);
            return false;
        }
        passes(control->warn);
    }
    return true;
}

void Form::ClearTexts()
{
    for (Control* control : controls_)
        control->clearText();
}

bool Form::handleFormKey(int key)
{
    if (const auto action = formKeys.find(key); action != formKeys.end())
        attempt(Control::Action{action->second});
    else if (key == Qt::Key_Escape && cancelButton_)
        cancelButton_->press();
    else
        return false;
    return true;
}

bool Form::handleKey(Control* control, QKeyEvent& event)
{
    if (const Control::KeyUse use = control->previewKey(event); use != Control::KeyUse::ForHooks)
        return use == Control::KeyUse::Used;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int key = keyOf(event);
    if (control->onKeyDown && control->onKeyDown(event))
        return true;
    if (const auto action = control->keys.find(key); action != control->keys.end())
        Control::Action{action->second}();
    else if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        moveOn(key == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
    else if (key == Qt::Key_Return)
        control->enterPressed();
    else
        return handleFormKey(key);
    return true;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return isMenuShortcut(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        Control* control = controlOf(watched);
        if (!control || !control->usable() || control->widget_->focusPolicy() == Qt::NoFocus)
            return false;
        // A hook's message may outlast the click, and a button would wait for its release for ever.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        return busy_ > 0 || !moveTo(control) || QGuiApplication::mouseButtons() != held;
    }
    case QEvent::KeyPress: {
        // A key that a part of a control ignores comes by again on its way up.
        Control* control = watched == focusWidget() ? controlOf(watched) : nullptr;
        if (!control || !control->usable())
            return false;
        if (busy_ > 0 || isIdleMnemonic(*static_cast<QKeyEvent*>(event)))
            return true;
        focus(control);
        bool used = true;
        attempt([&] { used = current_ != control || handleKey(control, *static_cast<QKeyEvent*>(event)); });
        return used;
    }
    default:
        return false;
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Reached when no control has the focus. Nothing goes further up: Esc would close a dialog unasked.
    if (!controlOf(focusWidget()) && busy_ == 0)
        handleFormKey(keyOf(*event));
    event->accept();
}

} // namespace zovrek
