#pragma once

#include "forms/entry_grid.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "printing/ui/report.h"
#include "shell/ui/main_window.h"
#include "support/book.h"
#include "support/fake_prompts.h"

namespace zovrek {

// Types into whatever has the focus, as a clerk would. Keys are named in braces:
// "ram{Enter}50{Tab}{Alt+S}", "{Esc}", "{Down}", "{F2}", "{Del}", "{Backspace}", "{Space}".
void type(const QString& keys);
// A real click, which moves the focus first.
void click(QWidget* widget);
void doubleClick(QWidget* widget);
// The name of the control that has the keyboard.
QString focused();

// The window's control, label or frame of that name.
template <typename T = QWidget>
T* child(const QWidget& window, const QString& name)
{
    for (QWidget* widget : window.findChildren<QWidget*>(name))
        if (auto* found = dynamic_cast<T*>(widget))
            return found;
    throw Error(window.objectName() + " has no " + name + " of that type");
}

// What the window's viewer shows; null for nothing.
const Report* reportIn(const QWidget& window);
// The text of all its pages.
QString printedText(const QWidget& window);

// With ZOVREK_PICTURES set to a folder, these leave <name>.png or <name>.pdf there, to be looked at.
void keepPicture(QWidget& window, const QString& name);
void keepPages(const Report& report, const QString& name);

// The whole program on a new database, with the supervisor logged in. The helpers act on the active window:
// the modal one, if there is one.
class WindowTest : public BookTest {
protected:
    WindowTest();
    ~WindowTest() override;

    // A new main window, for a user of that kind.
    void logInAs(UserKind user);
    Form& open(const QString& window);
    bool isOpen(const QString& window) { return context.windows.find(window) != nullptr; }
    Form& active();

    template <typename T = QWidget>
    T* get(const QString& name)
    {
        return child<T>(active(), name);
    }
    // What a box, list, label or button shows.
    QString text(const QString& name);
    bool enabled(const QString& name) { return get(name)->isEnabled(); }
    void click(const QString& name) { zovrek::click(get(name)); }
    // Clicks into a box and types over what it holds.
    void fill(const QString& name, const QString& keys);
    // Chooses a list's entry by its text, as the user would with the mouse.
    void choose(const QString& list, const QString& entry);
    // A grid's rows, each as these cells joined by "|".
    QStringList cells(const QString& grid, const std::vector<int>& columns);

    FakePrompts prompts;
    UiContext context{db, platform, prompts};
    bool ended = false;
    std::unique_ptr<MainWindow> mainWindow;
};

} // namespace zovrek
