#pragma once

#include "db/database.h"
#include "shell/ui/login.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash.h"

#include <QLockFile>

namespace zovrek {

// One run of Zovrek: the database, then the splash, the login and the main window.
class Program {
public:
    enum class Start { Running, RunsAlready, Failed };

    Program(Platform& platform, Prompts& prompts, std::function<void()> end);

    // Opens the database, shows the splash and reads every page of the file meanwhile. A database that cannot
    // be opened, or is damaged, is reported, and the file is left as it was.
    Start Main();

    UiContext& context() { return context_; }
    // Each is null until its turn has come.
    Splash* splash() const { return splash_.get(); }
    Login* login() const { return login_.get(); }
    MainWindow* mainWindow() const { return mainWindow_.get(); }

private:
    void checkEveryPageMeanwhile();
    void showLogin();
    void showMainWindow(UserKind user);

    std::function<void()> end_;
    QLockFile onlyInstance_;
    Database DbConnection;
    UiContext context_;
    std::unique_ptr<Splash> splash_;
    std::unique_ptr<Login> login_;
    std::unique_ptr<MainWindow> mainWindow_;
    // The login waits for the check of every page.
    bool checked_ = false;
    bool loginIsDue_ = false;
};

} // namespace zovrek
