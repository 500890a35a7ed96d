#include "shell/ui/program.h"

#include "db/open_database.h"
#include "shell/ui/work_windows.h"

#include <QScreen>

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
    } catch (const Error& error) {
        showError(context_.prompts, error);
        return Start::Failed;
    }
    splash_ = std::make_unique<Splash>(context_, [this] { showLogin(); });
    splash_->show();
    splash_->activateWindow();
    return Start::Running;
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
