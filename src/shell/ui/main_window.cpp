#include "shell/ui/main_window.h"

#include "common/error_log.h"
#include "db/setup_row.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "shell/ui/backup_window.h"
#include "shell/ui/tray_menu.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>

namespace zovrek {

namespace {

class Workspace : public QMdiArea {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{viewport()};
        painter.fillRect(viewport()->rect(), Qt::white);
        painter.setOpacity(0.07);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QRect place{0, 0, 256, 256};
        place.moveCenter(viewport()->rect().center());
        painter.drawPixmap(place, picture_);
    }

    QPixmap picture_ = glyph(Glyph::Program).pixmap(256);
};

} // namespace

MainWindow::MainWindow(UiContext& context, UserKind user, std::function<void()> endProgram)
    : context_(context), user_(user), endProgram_(std::move(endProgram))
{
    setObjectName("MDImain");
    setWindowTitle("ZOVREK / User : " + userKindName(user));
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1280, 720);
    auto* workspace = new Workspace;
    setCentralWidget(workspace);
    context.windows.attach(*workspace);

    menuBar()->setNativeMenuBar(false);
    for (const MenuItem& item : menuBarItems())
        menuBar()->addAction(makeAction(item, true));
    buildToolbar();

    auto* trayMenu = new TrayMenu{context, *this, [this] { exitWithBackup(); }};
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon{glyph(Glyph::Program), this};
        tray_->setToolTip(windowTitle().left(63));
        tray_->setContextMenu(trayMenu);
        tray_->show();
    }
}

QAction* MainWindow::makeAction(const MenuItem& item, bool permitted)
{
    permitted = permitted && allows(item.rights, user_);
    auto* action = new QAction{item.caption, this};
    action->setObjectName(item.name);
    action->setSeparator(!item.caption);
    action->setVisible(permitted);
    action->setShortcut(QKeySequence{item.shortcut});
    action->setToolTip(item.tip);
    if (item.items.empty()) {
        connect(action, &QAction::triggered, this, [this, &item] { perform(item); });
        return action;
    }
    auto* menu = new QMenu{this};
    for (const MenuItem& inner : item.items)
        menu->addAction(makeAction(inner, permitted));
    action->setMenu(menu);
    return action;
}

void MainWindow::buildToolbar()
{
    tbrZOVREK = addToolBar("Toolbar");
    tbrZOVREK->setObjectName("tbrZOVREK");
    tbrZOVREK->setMovable(false);
    tbrZOVREK->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbrZOVREK->setIconSize({32, 32});
    static const std::map<QString, Glyph> pictures{
        {"a1", Glyph::Deposit}, {"a2", Glyph::Delivery},   {"a3", Glyph::Items}, {"a4", Glyph::Party},
        {"a6", Glyph::Reports}, {"a8", Glyph::Calculator}, {"a9", Glyph::Book},  {"a10", Glyph::Net},
        {"a11", Glyph::About},  {"a13", Glyph::Close}};
    for (const MenuItem& item : toolbarItems()) {
        QAction* action = makeAction(item, true);
        if (item.caption)
            action->setIcon(glyph(pictures.at(item.name)));
        tbrZOVREK->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(tbrZOVREK->widgetForAction(action)))
            button->setMinimumWidth(68);
    }
    auto* mark = findChild<QAction*>("utilitiestoolbar");
    mark->setCheckable(true);
    mark->setChecked(true);
}

void MainWindow::perform(const MenuItem& item)
{
    const std::map<QString, std::function<void()>> commands{
        {"utilitiestoolbar", [this] { tbrZOVREK->setVisible(tbrZOVREK->isHidden()); }},
        {"utilitiescalculator", [this] { startTool(Tool::Calculator, true); }},
        {"utilitiesaddressbook", [this] { startTool(Tool::AddressBook, true); }},
        {"utilitiesexplorer", [this] { startTool(Tool::Explorer, true); }},
        {"utilityexit", [this] { OnClose(); }},
        {"exit", [this] { exitWithBackup(); }},
        {"a8", [this] { startTool(Tool::Calculator, false); }},
        {"a9", [this] { startTool(Tool::AddressBook, false); }},
        {"a10", [this] { startTool(Tool::Explorer, false); }},
        {"a13", [this] { OnClose(); }},
    };
    try {
        if (item.opens)
            context_.windows.open(item.opens);
        else
            commands.at(item.name)();
    } catch (const Error& error) {
        showError(context_, error);
    }
}

void MainWindow::startTool(Tool tool, bool logFailure)
{
    try {
        context_.platform.start(tool);
    } catch (const Error& error) {
        ErrorLog(context_.platform, logFailure ? LogFile::General : LogFile::None, error,
                 "ZOVREK / User : " + userKindName(user_));
    }
}

void MainWindow::offerSetup()
{
    if (QAction* setup = findChild<QAction*>("utilitiessetup");
        setup->isVisible() && clsFirm::getFirm(context_.db).MyFirmName == "MY WAREHOUSE")
        setup->trigger();
}

void MainWindow::OnClose()
{
    if (Form* active = context_.windows.active())
        active->unload();
    else
        exitWithBackup();
}

void MainWindow::exitWithBackup()
{
    AutoBackup(context_);
    end();
}

void MainWindow::closeEvent(QCloseEvent*)
{
    end();
}

void MainWindow::end()
{
    if (tray_)
        tray_->hide();
    endProgram_();
}

} // namespace zovrek
