#pragma once

#include <QKeyEvent>

#include <functional>
#include <map>

class QWidget;

namespace zovrek {

class Form;

// What every control of a form has besides its widget: the hooks through which a window states its rules.
// A hook may throw; the form shows the error. When the focus moves from one control to another, the form runs
// the first's validate, normalise, onLeave and warn, and then the second's onEnter.
class Control {
public:
    using Action = std::function<void()>;

    virtual ~Control() = default;

    // Having shown its message, returns false to keep the focus here. Runs when the user moves on to a
    // control that causes validation, and stops ValidateForm.
    std::function<bool()> validate;
    // Tidies the content or recomputes what depends on it. Also runs in ValidateForm.
    Action normalise;
    // Like validate, but after normalise, and it does not stop ValidateForm: a duplicate that only warns.
    std::function<bool()> warn;
    Action onEnter;
    Action onLeave;

    // What a key does here, in place of what it would do: keys[Qt::Key_F2] = ... Qt::Key_Return stands for
    // both Enter keys, which otherwise move on as Tab does.
    std::map<int, Action> keys;
    // Sees every key before `keys`; returns true when it has used it.
    std::function<bool(const QKeyEvent&)> onKeyDown;

    bool causesValidation = true;
    bool showsFocusColour = true;
    bool tabStop = true;

    QWidget* widget() { return widget_; }
    // Enabled and not hidden, and in no frame that is.
    bool usable() const;

protected:
    friend class Form;

    enum class KeyUse {
        ForHooks,  // the hooks and the form's keys come first
        ForWidget, // the widget is in the middle of something that needs it
        Used,
    };

    // A control's first look at a key.
    virtual KeyUse previewKey(QKeyEvent&) { return KeyUse::ForHooks; }
    // Enter, when no hook takes it.
    virtual void enterPressed();
    // Takes over what is half typed, before any hook runs; false when it cannot be read.
    virtual bool commitInput(bool /*complain*/) { return true; }
    virtual void gotFocus() {}
    virtual void lostFocus() {}
    // For ClearTexts.
    virtual void clearText() {}
    virtual bool isCombo() const { return false; }

    Form& form() const { return *form_; }
    // Runs a hook, if it is set, and shows what it throws.
    void fire(const Action& hook) const;

private:
    Form* form_ = nullptr;
    QWidget* widget_ = nullptr;
};

// Qt::Key_Return for either Enter key.
inline int keyOf(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
}

} // namespace zovrek
