#include "shell/backup.h"

#include "db/open_database.h"
#include "db/setup_row.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace zovrek {

namespace {

void withDatabaseClosed(Context& context, const std::function<void()>& work)
{
    // A save whose rollback failed too has left the file half written, with its journal beside it. A copy
    // would lack the journal, and a recovered file would have it played into it. Any read completes the
    // rollback.
    if (QFile::exists(context.platform.folders().database() + "-journal"))
        context.db.run("PRAGMA schema_version");
    context.db.close();
    try {
        work();
    } catch (const Error&) {
        OpenDatabase(context.db, context.platform);
        throw;
    }
    OpenDatabase(context.db, context.platform);
}

void examine(const QString& path, const QString& password)
{
    Database db;
    openBook(db, path, password);
    // Reads every page, and so checks each one's signature too.
    if (const QString verdict = db.one("PRAGMA integrity_check")[0].text(); verdict != "ok")
        throw Error("The file is damaged: " + verdict.left(200));
}

} // namespace

void backUp(Context& context)
{
    const Folders& folders = context.platform.folders();
    const QString name = folders.backups + context.platform.now().toString("/ddMMyyyyhhmmss") + ".mdb";
    const QString unfinished = folders.backups + "/unfinished-backup";
    withDatabaseClosed(context, [&] {
        copyToDisk(folders.database(), unfinished);
        renameOnDisk(unfinished, name);
    });
    try {
        checkEveryPage(name, context.platform.databasePassword());
    } catch (const Error& error) {
        // Damaged or not, it is the newest state there is.
        throw Error(error.description() + " The backup " + QFileInfo{name}.fileName() +
                        " is kept, but it is damaged too: recover an earlier backup.",
                    error.number());
    }
}

void recover(Context& context, const QString& backup)
{
    const QString database = context.platform.folders().database();
    const QString candidate = database + ".recovering";
    const auto tidyUp = qScopeGuard([&] { QFile::remove(candidate); });
    copyToDisk(backup, candidate);
    examine(candidate, context.platform.databasePassword());
    withDatabaseClosed(context, [&] { renameOnDisk(candidate, database); });
    context.builtPeriods.clear();
    readRunSettings(context);
}

} // namespace zovrek
