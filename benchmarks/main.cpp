#include "benchmarks/generated_book.h"
#include "benchmarks/measures.h"
#include "db/open_database.h"
#include "forms/look.h"
#include "platform/files.h"
#include "provision/provision.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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

bool generateAndMeasure()
{
    const QTemporaryDir root;
    const Books books{root.filePath("large"), root.filePath("tenth"), root.filePath("small")};
    std::cout << "Writing the books..." << std::endl;
    writeBook(books.large, largeBook);
    writeBook(books.tenth, largeBook / 10);
    writeBook(books.small, smallBook);
    return measureAll(books);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QApplication application{argc, argv};
    applyLook();
    const QStringList arguments = QApplication::arguments().mid(1);
    try {
        if (arguments.isEmpty())
            return generateAndMeasure() ? 0 : 1;
        if (arguments.size() == 2 && arguments[0] == "--book")
            writeBook(QDir(arguments[1]).absolutePath(), largeBook);
        else if (arguments.size() == 3 && arguments[0] == "--peak")
            std::cout << peakMemoryOf(arguments[1], arguments[2]) << '\n';
        else
            throw Error("usage: ./bench [--book DIR]");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
