#pragma once

#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace zovrek {

class Form;
struct UiContext;

// The registry of work windows. Each is known by its name, exists at most once, and is a child of the main
// window; this is how windows open each other without including each other.
class Windows {
public:
    using Maker = std::function<std::unique_ptr<Form>(UiContext&)>;

    explicit Windows(UiContext& context) : context_(context) {}

    void add(const QString& name, Maker maker);
    // Registers a window that is made as Window(context, arguments...).
    template <typename Window>
    void add(const QString& name, const auto&... arguments)
    {
        add(name,
            [arguments...](UiContext& context) { return std::make_unique<Window>(context, arguments...); });
    }
    QStringList names() const;

    // The main window's client area.
    void attach(QMdiArea& area);

    // Shows the window, making it first if it is not open, and gives it the focus. Throws when it cannot
    // load.
    Form& open(const QString& name);
    // Null when it is not open.
    Form* find(const QString& name) const;
    Form* active() const;
    void close(const QString& name);
    void closeAllBut(const Form* spared);

    // Shows a form in a window of its own and returns when it has closed.
    void showModal(Form& form, Qt::WindowFlags flags = {});

private:
    QMdiSubWindow* frameOf(const QString& name) const;
    QMdiSubWindow* makeFrame(const QString& name);
    void activated(QMdiSubWindow* frame);

    UiContext& context_;
    std::map<QString, Maker> makers_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> lastActive_;
    bool opening_ = false;
};

} // namespace zovrek
