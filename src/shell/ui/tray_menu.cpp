#include "shell/ui/tray_menu.h"

#include <QWindow>

namespace zovrek {

TrayMenu::TrayMenu(UiContext& context, QWidget& mainWindow, std::function<void()> exit) : QMenu(&mainWindow)
{
    setObjectName("mnuPopUp");
    Platform& platform = context.platform;
    const auto onTop = [&mainWindow] {
        return mainWindow.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };

    // Set on the widget, the flag would hide the window and make it anew.
    QAction* top = addItem(this, "mnuTop", "Always on top", [&mainWindow, onTop] {
        mainWindow.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, !onTop());
    });
    QAction* startup = addItem(this, "mnuStartup", "Run at Startup", [&platform] {
        platform.runsAtStartup() ? platform.ClearRunAtStartup() : platform.SetRunAtStartup();
    });
    addItem(this, "mnuChangeDesktop", "Desktop Image", [&context] {
        if (const std::optional<QString> picture = context.prompts.chooseFile("(*.bmp)|*.bmp"))
            context.platform.setWallpaper(*picture);
    });
    QMenu* tools = addMenu("Tools");
    tools->menuAction()->setObjectName("mnuTools");
    addItem(tools, "mnuCalculator", "Calculator", [&platform] { platform.start(Tool::Calculator); });
    addItem(tools, "mnuAddressBook", "Address Book", [&platform] { platform.start(Tool::AddressBook); });
    addItem(tools, "mnuExplorer", "Explorer", [&platform] { platform.start(Tool::Explorer); });
    addSeparator()->setObjectName("mnuBreak1");
    addItem(this, "mnuInsertCD", "Insert CD", [&platform] { platform.setCdDoorOpen(false); });
    addItem(this, "mnuEjectCD", "Eject CD", [&platform] { platform.setCdDoorOpen(true); });
    addSeparator()->setObjectName("mnuBreak2");
    addItem(this, "mnuAboutUs", "About Us", [&context] { context.windows.open("frmAbout"); });
    addItem(this, "mnuExit", "Exit", std::move(exit));

    const auto showRealState = [=, &platform] {
        top->setChecked(onTop());
        startup->setChecked(platform.runsAtStartup());
    };
    top->setCheckable(true);
    startup->setCheckable(true);
    startup->setChecked(platform.runsAtStartup());
    connect(this, &QMenu::aboutToShow, this, showRealState);
    for (QAction* marked : {top, startup})
        connect(marked, &QAction::triggered, this, showRealState);
}

QAction* TrayMenu::addItem(QMenu* menu, const QString& name, const QString& caption,
                           std::function<void()> work)
{
    QAction* action = menu->addAction(caption, this, [work = std::move(work)] {
        try {
            work();
        } catch (const Error&) {
        }
    });
    action->setObjectName(name);
    return action;
}

} // namespace zovrek
