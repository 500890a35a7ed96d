#include "support/window_test.h"

#include "db/setup_row.h"
#include "printing/ui/report_viewer.h"
#include "shell/ui/work_windows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace zovrek {

namespace {

void sendKey(const QString& key, bool named)
{
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_TRUE(target) << "No window takes " << key.toStdString();
    if (named) {
        const QKeyCombination combination = QKeySequence{key == "Enter" ? "Return" : key}[0];
        ASSERT_NE(combination.key(), Qt::Key_unknown) << key.toStdString();
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    } else if (key.front().unicode() < 128) {
        QTest::sendKeyEvent(QTest::Click, target, QTest::asciiToKey(key.front().toLatin1()), key,
                            Qt::NoModifier);
    } else {
        QInputMethodEvent event;
        event.setCommitString(key);
        QApplication::sendEvent(target, &event);
    }
}

QString picturePath(const QString& name)
{
    const QString folder = qEnvironmentVariable("ZOVREK_PICTURES");
    return folder.isEmpty() || !QDir().mkpath(folder) ? QString() : folder + '/' + name;
}

QPoint clickPoint(QWidget* widget)
{
    const bool hasIndicator = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    return hasIndicator ? QPoint{6, widget->height() / 2} : widget->rect().center();
}

} // namespace

void type(const QString& keys)
{
    for (qsizetype at = 0; at < keys.size(); ++at) {
        const qsizetype end = keys[at] == '{' ? keys.indexOf('}', at) : -1;
        sendKey(end > at ? keys.mid(at + 1, end - at - 1) : keys.mid(at, 1), end > at);
        at = std::max(at, end);
    }
    QApplication::processEvents();
}

void click(QWidget* widget)
{
    QApplication::processEvents();
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled())
        << widget->objectName().toStdString() << " cannot be clicked";
    // Through the window, as a real click comes: it goes to whatever lies on top.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, clickPoint(widget)));
    QApplication::processEvents();
}

void doubleClick(QWidget* widget)
{
    QTest::mouseDClick(widget, Qt::LeftButton);
}

QString focused()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (dynamic_cast<Control*>(widget))
            return widget->objectName();
    return {};
}

const Report* reportIn(const QWidget& window)
{
    return child<ReportViewer>(window, "CRViewer1")->report();
}

QString printedText(const QWidget& window)
{
    QStringList pages;
    const Report* report = reportIn(window);
    for (int page = 0; report && page < report->pageCount(); ++page)
        pages << report->pageText(page);
    return pages.join('\n');
}

void keepPicture(QWidget& window, const QString& name)
{
    QApplication::processEvents();
    if (const QString path = picturePath(name); !path.isEmpty())
        window.window()->grab().save(path + ".png");
}

void keepPages(const Report& report, const QString& name)
{
    if (const QString path = picturePath(name); !path.isEmpty())
        report.writePdf(path + ".pdf");
}

WindowTest::WindowTest()
{
    context.stamp = platform.readStamp();
    readRunSettings(context);
    addWorkWindows(context.windows);
    logInAs(UserKind::Supervisor);
}

void WindowTest::logInAs(UserKind user)
{
    mainWindow.reset();
    mainWindow = std::make_unique<MainWindow>(context, user, [this] { ended = true; });
    mainWindow->resize(1366, 720);
    mainWindow->show();
    activate(*mainWindow);
}

WindowTest::~WindowTest()
{
    mainWindow.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form& WindowTest::open(const QString& window)
{
    Form& form = context.windows.open(window);
    QApplication::processEvents();
    return form;
}

Form& WindowTest::active()
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return *static_cast<Form*>(dialog->layout()->itemAt(0)->widget());
    if (Form* form = context.windows.active())
        return *form;
    throw Error("No window is open");
}

QString WindowTest::text(const QString& name)
{
    QWidget* widget = get(name);
    if (auto* list = dynamic_cast<ListControl*>(widget); list && list->chosen())
        return list->chosenText();
    for (const char* property : {"text", "currentText", "plainText"})
        if (widget->property(property).isValid())
            return widget->property(property).toString();
    return {};
}

void WindowTest::fill(const QString& name, const QString& keys)
{
    auto* control = get<Control>(name);
    ASSERT_TRUE(active().moveTo(control)) << "The focus does not go to " << name.toStdString();
    QWidget* box = QApplication::focusWidget();
    QMetaObject::invokeMethod(qobject_cast<QComboBox*>(box) ? static_cast<QComboBox*>(box)->lineEdit() : box,
                              "selectAll");
    type(keys.isEmpty() ? "{Del}" : keys);
}

void WindowTest::choose(const QString& list, const QString& entry)
{
    auto* control = get<ListControl>(list);
    ASSERT_TRUE(active().moveTo(control)) << "The focus does not go to " << list.toStdString();
    ASSERT_TRUE(control->chooseText(entry)) << list.toStdString() << " has no " << entry.toStdString();
    if (control->onChoose)
        active().attempt(control->onChoose);
}

QStringList WindowTest::cells(const QString& grid, const std::vector<int>& columns)
{
    const auto* lines = get<EntryGrid>(grid);
    QStringList rows;
    for (int row = 0; row < lines->rows(); ++row) {
        QStringList texts;
        for (const int column : columns)
            texts << lines->cell(row, column);
        rows << texts.join('|');
    }
    return rows;
}

} // namespace zovrek
