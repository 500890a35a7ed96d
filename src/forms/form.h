#pragma once

#include "forms/control.h"
#include "forms/look.h"
#include "forms/ui_context.h"

#include <QWidget>

namespace zovrek {

class Button;

// A window's content. It owns the keyboard rules that all windows share (Enter as Tab, Esc as the cancel
// button, the focus colour) and runs its controls' hooks as the focus moves.
//
// The form keeps its own idea of which control has the focus. A message box, a drop-down list or a visit to
// another window takes Qt's focus away and brings it back without any hook running.
class Form : public QWidget {
public:
    Form(UiContext& context, const QString& name, const QString& caption);
    ~Form() override;

    // Called by the registry: once before the first showing, and whenever the user comes to this window
    // from another (the first showing included).
    void load() { Form_Load(); }
    void activate();
    // Closes the window. It is deleted once the running event is over.
    void unload();
    bool opensMaximised() const { return maximised_; }

    // Makes a control of this form. Controls take their turn at Tab in the order in which they are made,
    // unless setTabOrder says otherwise.
    template <typename T>
    T* make(const QString& name, auto&&... arguments)
    {
        auto* control = new T(std::forward<decltype(arguments)>(arguments)...);
        adopt(name, control, control);
        return control;
    }
    // These come first, in this order; the others follow as they were.
    void setTabOrder(const std::vector<Control*>& controls);
    void setCancelButton(Button* button) { cancelButton_ = button; }
    // Keys that work wherever the focus is, unless the control there has a use for them.
    std::map<int, Control::Action> formKeys;

    // The control that has the focus, if any.
    Control* current() const { return current_; }
    // Moves the focus as the program does: without validation.
    void focus(Control* target);
    // Moves the focus as the user does. False when the control that has it refuses.
    bool moveTo(Control* target);
    // Tab, or Shift+Tab.
    void moveOn(bool forward = true);
    void restoreFocus();

    // Commits what is half typed and runs every usable control's validate, normalise and warn, in tab order.
    // At the first refusal it puts the focus there and returns false.
    bool ValidateForm() { return sweep(false); }
    bool ValidateFormSkipCombos() { return sweep(true); }
    bool sweeping() const { return sweeping_; }
    // Empties every text box and the text of every list that can be typed in.
    void ClearTexts();

    void tell(const Message& message) const { context.prompts.tell(message); }
    bool ask(const Message& question) const { return context.prompts.ask(question); }
    // For validate hooks: shows the message unless the condition holds, and returns the condition.
    bool check(bool condition, const Message& otherwise) const;
    // Runs the work and shows what it throws. False when it threw.
    bool attempt(const Control::Action& work) const;

    // While this lives the program takes no input and the window cannot be closed, but it is painted whenever
    // the work calls yield().
    class Busy {
    public:
        explicit Busy(Form& form) : form_(form) { ++form_.busy_; }
        ~Busy() { --form_.busy_; }
        void yield() const;

    private:
        Form& form_;
        WaitCursor cursor_;
    };

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    // Lays the window out. The size, in twips, is the least that it gets.
    void setContent(QLayout* layout, int widthTwips = 0, int heightTwips = 0);
    void openMaximised() { maximised_ = true; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    UiContext& context;
    Database& db;

private:
    void adopt(const QString& name, Control* control, QWidget* widget);
    Control* controlOf(QObject* object) const;
    Control* neighbour(const Control* from, bool forward) const;
    bool passes(const std::function<bool()>& hook) const;
    bool accepts(Control* control);
    bool arrive(Control* target, bool warnings);
    bool sweep(bool skipCombos);
    bool handleKey(Control* control, QKeyEvent& event);
    bool handleFormKey(int key);

    std::vector<Control*> controls_; // in tab order
    Control* current_ = nullptr;
    Button* cancelButton_ = nullptr;
    bool maximised_ = false;
    bool unloaded_ = false;
    bool sweeping_ = false;
    int busy_ = 0;
};

// Shows an error as every window does: a refusal as it stands, anything else by its description.
void showError(Prompts& prompts, const Error& error, const QString& title = "Error Prompt");
// The same, for what goes wrong in a window's work: a list that could not be filled is also logged.
void showError(UiContext& context, const Error& error);

} // namespace zovrek
