#include "shell/ui/program.h"

#include "db/open_database.h"
#include "shell/ui/work_windows.h"

#include <QFileInfo>
#include <QScreen>

#include <future>

namespace zovrek {

Program::Program(Platform& platform, Prompts& prompts, std::function<void()> end)
    : end_(std::move(end)), onlyInstance_(platform.folders().data + "/zovrek.lock"),
      context_(DbConnection, platform, prompts)
{
    addWorkWindows(context_.windows);
    // The lock of a run that was killed is taken over, but never that of one that is merely old.
    onlyInstance_.setStaleLockTime(0);
}

Program::Start Program::Main()
{
    if (!onlyInstance_.tryLock() && onlyInstance_.error() == QLockFile::LockFailedError)
        return Start::RunsAlready;
    try {
        OpenDatabase(DbConnection, context_.platform);
        splash_ = std::make_unique<Splash>(context_, [this] {
            if (checked_)
                showLogin();
            else
                loginIsDue_ = true;
        });
        splash_->show();
        splash_->activateWindow();
        checkEveryPageMeanwhile();
    } catch (const Error& error) {
        splash_.reset();
        showError(context_.prompts, error);
        return Start::Failed;
    }
    checked_ = true;
    if (loginIsDue_)
        showLogin();
    return Start::Running;
}

void Program::checkEveryPageMeanwhile()
{
    // It takes a second or two on a large book, on a connection of its own, while the splash goes on.
    const QString path = context_.platform.folders().database();
    std::future<void> check =
        std::async(std::launch::async, checkEveryPage, path, context_.platform.databasePassword());
    const Form::Busy busy{*splash_};
    while (check.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        busy.yield();
    try {
        check.get();
    } catch (const Error& error) {
        const QString file = QFileInfo{path}.fileName();
        throw Error(path + ": " + error.description() + " To go back to the last sound backup, move " + file +
                        " (and " + file +
                        "-journal, if there is one) out of the data folder, run zovrek-provision, log in as "
                        "SUPERVISOR with an empty password, and use Recovery in Utilities > Backup/Recovery.",
                    error.number());
    }
}

void Program::showLogin()
{
    login_ = std::make_unique<Login>(
        context_, [this](UserKind user) { showMainWindow(user); }, end_);
    login_->show();
    login_->activateWindow();
}

void Program::showMainWindow(UserKind user)
{
    mainWindow_ = std::make_unique<MainWindow>(context_, user, end_);
    // The window manager maximises it a moment later; Setup is centred in about the size that it will have.
    mainWindow_->resize(mainWindow_->screen()->availableSize() - QSize{0, 30});
    mainWindow_->showMaximized();
    mainWindow_->activateWindow();
    mainWindow_->offerSetup();
}

} // namespace zovrek
