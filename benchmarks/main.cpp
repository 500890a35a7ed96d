#include "benchmarks/generated_book.h"
#include "db/open_database.h"
#include "platform/files.h"
#include "provision/provision.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace zovrek;

namespace {

void writeBook(const QString& folder, int whrs)
{
    const Folders folders{folder, folder};
    provision(folders, deliveredPassword(), QDate::currentDate());
    writePrivateFile(folders.passwordFile(), deliveredPassword().toUtf8() + '\n');
    Database db;
    openBook(db, folders.database(), deliveredPassword());
    generateBook(db, whrs);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application{argc, argv};
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() != 3 || arguments[1] != "--book")
            throw Error("usage: zovrek-bench --book DIR");
        writeBook(QDir(arguments[2]).absolutePath(), largeBook);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
