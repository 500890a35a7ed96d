#include "shell/ui/backup_window.h"

#include "common/error_log.h"
#include "forms/arrange.h"
#include "forms/fields.h"
#include "platform/files.h"
#include "shell/backup.h"

#include <QFileInfo>

namespace zovrek {

namespace {

bool succeeds(UiContext& context, const std::function<void()>& work, bool needsFolder = false)
{
    try {
        const WaitCursor waitCursor;
        work();
        return true;
    } catch (const Error& error) {
        ErrorLog(context.platform, LogFile::General, error);
        const QString& folder = context.platform.folders().backups;
        const QString advice =
            needsFolder && !QFileInfo{folder}.isDir() ? ' ' + folder + ". Please create folder." : QString{};
        context.prompts.tell(
            {error.description() + advice, "Error Prompt= " + QString::number(error.number())});
        return false;
    }
}

} // namespace

void AutoBackup(UiContext& context)
{
    const auto backUpAnywhere = [&] {
        makeFolder(context.platform.folders().backups);
        backUp(context);
    };
    succeeds(context, backUpAnywhere, /*needsFolder=*/true);
}

BackupWindow::BackupWindow(UiContext& context) : Form(context, "frmBR", "  Backup/Recovery...")
{
    QLabel* date = label(dateText(context.today(), shortDateFormat), "Label1");
    auto* cmdBackup = make<Button>("cmdBackup", "Backup", [this] { backup(); });
    auto* cmdRecovery = make<Button>("cmdRecovery", "Recovery", [this] { recovery(); });
    for (QWidget* widget : std::initializer_list<QWidget*>{date, cmdBackup, cmdRecovery}) {
        setBold(widget);
        widget->setMinimumHeight(40);
    }
    setContent(column({row({stretch(), "Date of Backup/Recovery :", date, stretch()}),
                       row({cmdBackup, cmdRecovery})}),
               5100, 2000);
    formKeys[Qt::Key_Escape] = [this] { unload(); };
}

void BackupWindow::backup()
{
    if (succeeds(
            context, [this] { backUp(context); }, /*needsFolder=*/true))
        tell({"Backup Successfully Completed"});
}

void BackupWindow::recovery()
{
    const std::optional<QString> file = context.prompts.chooseFile("Access Database (*.mdb) | *.mdb");
    if (!file || !succeeds(context, [&] { recover(context, *file); }))
        return;
    // What they show, and would save, belongs to the database that is gone.
    context.windows.closeAllBut(this);
    tell({"Recovery Successfully Completed"});
}

} // namespace zovrek
