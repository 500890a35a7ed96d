#include "provision/provision.h"

#include "platform/files.h"

#include <QFile>

namespace zovrek {

namespace {

QByteArray delivered(const QString& name)
{
    QFile file{":/delivered/" + name};
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

int financialYearOf(QDate day)
{
    return day.month() >= 4 ? day.year() : day.year() - 1;
}

QString deliveredPassword()
{
    return delivered("delivered_password.txt").trimmed();
}

void provision(const Folders& folders, const QString& password, QDate today)
{
    if (QFile::exists(folders.database()))
        throw Error(folders.database() + " exists already and was left as it is.", EEXIST);
    makeFolder(folders.data);
    makeFolder(folders.backups);

    // Only a finished database gets the name that the program opens.
    const QString unfinished = folders.database() + ".new";
    QFile::remove(unfinished);
    {
        Database db;
        db.create(unfinished, password);
        Transaction transaction{db};
        db.runScript(delivered("schema.sql"));
        db.runScript(delivered("delivered_rows.sql"));
        setFinancialYear(db, financialYearOf(today));
        transaction.commit();
    }
    renameOnDisk(unfinished, folders.database());
}

void setFinancialYear(Database& db, int firstYear)
{
    db.run("UPDATE ZOVREK_SETUP SET FYR_OPENING = ?, FYR_CLOSING = ?, FYR_FROM = ?, FYR_TO = ?, FIN_YR = ?",
           QDate{firstYear, 4, 1}, QDate{firstYear + 1, 3, 31}, firstYear, firstYear + 1,
           QString("%1-%2").arg(firstYear).arg(firstYear + 1));
}

} // namespace zovrek
