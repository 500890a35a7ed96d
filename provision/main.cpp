#include "db/open_database.h"
#include "platform/files.h"
#include "platform/linux_platform.h"
#include "provision/provision.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <iostream>

using namespace zovrek;

namespace {

void writeDatabase(const Folders& folders)
{
    const bool passwordIsSet = !qEnvironmentVariableIsEmpty("ZOVREK_DB_PASSWORD") ||
                               QFile::exists(folders.passwordFile()) || QFile::exists(folders.database());
    if (!passwordIsSet) {
        makeFolder(folders.data);
        writePrivateFile(folders.passwordFile(), deliveredPassword().toUtf8() + '\n');
    }
    provision(folders, QFile::exists(folders.database()) ? QString() : readDatabasePassword(folders),
              QDate::currentDate());
    std::cout << "Wrote " << folders.database().toStdString() << '\n';
}

void changeSettings(const Folders& folders, const QCommandLineParser& options)
{
    Database db;
    openBook(db, folders.database(), readDatabasePassword(folders));
    Transaction transaction{db};
    if (options.isSet("year")) {
        const int year = options.value("year").toInt();
        if (year < 1900 || year > 9998)
            throw Error("--year takes the year in which the financial year begins, such as 2027.");
        setFinancialYear(db, year);
    }
    if (options.isSet("f-start")) {
        const QString answer = options.value("f-start").toUpper();
        if (answer != "YES" && answer != "NO")
            throw Error("--f-start takes YES or NO.");
        db.run("UPDATE ZOVREK_SETUP SET F_START = ?", answer);
    }
    if (options.isSet("hindi-name"))
        db.run("UPDATE ZOVREK_SETUP SET AUTHORITY1 = ?", options.value("hindi-name"));
    transaction.commit();
    std::cout << "Saved. Zovrek uses the new settings from its next start.\n";
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application{argc, argv};
    QCommandLineParser options;
    options.setApplicationDescription(
        "Writes a new Zovrek database, or changes the settings that no window edits.");
    options.addHelpOption();
    options.addOptions({
        {"if-missing", "Do nothing, and succeed, when there is a database already."},
        {"year", "Make the financial year begin on 1 April of <year>.", "year"},
        {"f-start", "YES: WHR and delivery numbers count only new entries. NO: opening entries too.",
         "YES|NO"},
        {"hindi-name", "Print <name> as the firm's name on the Hindi forms.", "name"},
    });
    options.process(application);

    try {
        if (!options.positionalArguments().isEmpty())
            throw Error("Unexpected argument " + options.positionalArguments().front() + ". Try --help.");
        const Folders folders = userFolders();
        const bool changesSettings =
            options.isSet("year") || options.isSet("f-start") || options.isSet("hindi-name");
        if (!QFile::exists(folders.database()) || !(changesSettings || options.isSet("if-missing")))
            writeDatabase(folders);
        if (changesSettings)
            changeSettings(folders, options);
    } catch (const Error& error) {
        std::cerr << "zovrek-provision: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
