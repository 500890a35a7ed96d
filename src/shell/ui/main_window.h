#pragma once

#include "forms/ui_context.h"
#include "shell/menus.h"

#include <QMainWindow>

class QSystemTrayIcon;

namespace zovrek {

// MDImain: the menus and the toolbar that this kind of user may use, around the work windows.
class MainWindow : public QMainWindow {
public:
    MainWindow(UiContext& context, UserKind user, std::function<void()> endProgram);

    // Once the window is shown: on a fresh database, opens Setup for the one who may use it.
    void offerSetup();
    // Closes the active work window; when there is none, backs up and ends the program.
    void OnClose();

private:
    void closeEvent(QCloseEvent* event) override;

    QAction* makeAction(const MenuItem& item, bool permitted);
    void perform(const MenuItem& item);
    void buildToolbar();
    void startTool(Tool tool, bool logFailure);
    void exitWithBackup();
    void end();

    UiContext& context_;
    UserKind user_;
    std::function<void()> endProgram_;
    QToolBar* tbrZOVREK = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
};

} // namespace zovrek
