#include "benchmarks/desk.h"

#include "benchmarks/generated_book.h"
#include "db/open_database.h"
#include "db/setup_row.h"
#include "forms/fields.h"
#include "provision/provision.h"
#include "shell/ui/program.h"
#include "shell/ui/splash.h"
#include "shell/ui/work_windows.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>

#include <sqlite3.h>

namespace zovrek {

namespace {

// Where the queries are noted while a piece of work is watched.
std::vector<std::string>* queriesSeen = nullptr;

int noteQuery(unsigned, void*, void* statement, void*)
{
    if (queriesSeen && sqlite3_column_count(static_cast<sqlite3_stmt*>(statement)) > 0) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        queriesSeen->emplace_back(sql);
        sqlite3_free(sql);
    }
    return 0;
}

int watchConnection(sqlite3* connection, char**, const void*)
{
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, noteQuery, nullptr);
}

void paint(QWidget& window)
{
    QApplication::processEvents();
    window.repaint();
}

} // namespace

Desk::Desk(const QString& folder) : LinuxPlatform([] { return false; }), folders_{folder, folder}
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    OpenDatabase(db, *this);
    readRunSettings(context);
    addWorkWindows(context.windows);
    mainWindow_ = std::make_unique<MainWindow>(context, UserKind::Supervisor, [] {});
    mainWindow_->resize(1366, 720);
    mainWindow_->show();
    paint(*mainWindow_);
}

QString Desk::databasePassword() const
{
    return deliveredPassword();
}

// Not an Error, which a window would catch and tell again.
void Desk::tell(const Message& message)
{
    throw std::runtime_error("The program said: " + message.text.toStdString());
}

bool Desk::ask(const Message& question)
{
    tell(question);
    return false;
}

void Desk::runModal(QDialog& dialog)
{
    dialog.show();
    paint(dialog);
    if (inModal)
        inModal(*static_cast<Form*>(dialog.layout()->itemAt(0)->widget()));
}

Form& Desk::open(const QString& window)
{
    Form& form = context.windows.open(window);
    paint(form);
    return form;
}

void Desk::closeAll()
{
    context.windows.closeAllBut(nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Desk::press(Form& window, int key, const QString& text)
{
    QKeyEvent event{QEvent::KeyPress, key, {}, text};
    QApplication::sendEvent(window.focusWidget(), &event);
    paint(window);
}

void Desk::showWholeReport(const QString& window)
{
    Form& form = open(window);
    std::vector<DateBox*> dates;
    Button* show = nullptr;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (auto* date = dynamic_cast<DateBox*>(widget))
            dates.push_back(date);
        if (auto* button = dynamic_cast<Button*>(widget); button && button->text().remove('&') == "Show")
            show = button;
    }
    // The others show all that they have on opening.
    if (dates.size() != 2 || !show)
        return;
    dates[0]->setDate(tenYears(db).from);
    dates[1]->setDate(tenYears(db).to);
    show->click();
    paint(form);
}

void Desk::startToLogin()
{
    Program program{*this, *this, [] {}};
    if (program.Main() != Program::Start::Running)
        throw Error("The program did not start.");
    while (!program.login())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Desk::showSplash()
{
    bool handedOver = false;
    Splash splash{context, [&] { handedOver = true; }};
    splash.show();
    while (!handedOver)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Desk::readBare(const Query& query)
{
    Statement statement = db.prepare(query);
    const auto width = static_cast<int>(statement.columns().size());
    while (statement.next())
        for (int column = 0; column < width; ++column)
            statement[column];
}

Work Desk::readingOf(const Work& work)
{
    std::vector<std::string> queries;
    queriesSeen = &queries;
    work();
    queriesSeen = nullptr;
    return [this, queries] {
        for (const std::string& sql : queries)
            readBare(sql);
    };
}

} // namespace zovrek
