#include "db/open_database.h"

#include <QFileInfo>

namespace zovrek {

void openBook(Database& db, const QString& path, const QString& password)
{
    try {
        db.open(path, password);
        if (!db.exists("SELECT FIN_YR FROM ZOVREK_SETUP"))
            throw Error("it holds no setup row");
    } catch (const Error& error) {
        db.close();
        throw Error("The file cannot be opened as a Zovrek database: it is damaged, of another kind, or has "
                    "another password (" +
                        error.description() + ").",
                    error.number());
    }
}

void OpenDatabase(Database& db, const Platform& platform)
{
    const QString path = platform.folders().database();
    if (!QFileInfo::exists(path))
        throw Error("The database " + path + " does not exist. Run zovrek-provision to make a new one.",
                    ENOENT);
    const QString password = platform.databasePassword();
    try {
        openBook(db, path, password);
    } catch (const Error& error) {
        throw Error(path + ": " + error.description(), error.number());
    }
}

void checkEveryPage(const QString& path, const QString& password)
{
    Database db;
    openBook(db, path, password);
    QString verdict;
    try {
        verdict = db.one("PRAGMA quick_check")[0].text();
    } catch (const Error& error) {
        throw Error("The database is damaged (" + error.description() + ").", error.number());
    }
    if (verdict == "ok")
        return;
    // A line that names the schema may come first; the first finding is enough to tell.
    const int first = verdict.startsWith("***") ? 1 : 0;
    throw Error("The database is damaged (" + verdict.section('\n', first, first).left(200) + ").");
}

} // namespace zovrek
