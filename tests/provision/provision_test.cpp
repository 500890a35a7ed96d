#include "db/open_database.h"
#include "db/setup_row.h"
#include "platform/files.h"
#include "provision/provision.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace zovrek {
namespace {

// Runs the real zovrek-provision on a folder of its own.
class Provisioning : public testing::Test {
protected:
    int run(const QStringList& arguments = {}, const QString& password = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZOVREK_HOME", folders.data);
        environment.insert("ZOVREK_BACKUP_DIR", folders.backups);
        environment.insert("ZOVREK_DB_PASSWORD", password);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/zovrek-provision", arguments);
        process.waitForFinished();
        return process.exitCode();
    }

    QTemporaryDir root;
    Folders folders{root.filePath("data"), root.filePath("backups")};
    Database db;
};

TEST_F(Provisioning, WritesAnEncryptedDatabaseOnceAndKeepsItsPasswordPrivate)
{
    ASSERT_EQ(run(), 0);
    const QByteArray file = readFile(folders.database());
    EXPECT_FALSE(file.startsWith("SQLite") || file.contains("MY WAREHOUSE"));
    EXPECT_TRUE(QFileInfo(folders.backups).isDir());
    EXPECT_FALSE(QFile::permissions(folders.passwordFile()) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(
        readFile(QCoreApplication::applicationDirPath() + "/zovrek").contains(deliveredPassword().toUtf8()));

    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run({"--if-missing"}), 0);
    EXPECT_EQ(readFile(folders.database()), file);

    openBook(db, folders.database(), deliveredPassword());
    const Record setup = readSetup(db, "FYR_OPENING, FYR_CLOSING");
    EXPECT_TRUE((Period{setup[0].date(), setup[1].date()}.contains(QDate::currentDate())));
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM GROUP_MASTER"), 27);
}

TEST_F(Provisioning, SetsWhatNoWindowEditsWhollyOrNotAtAll)
{
    ASSERT_EQ(run({}, "own key"), 0);
    EXPECT_FALSE(QFile::exists(folders.passwordFile()));
    EXPECT_EQ(run({"--year", "2027", "--f-start", "no", "--hindi-name", "श्री राम वेयरहाउस"}, "own key"), 0);
    EXPECT_EQ(run({"--year", "2030", "--f-start", "perhaps"}, "own key"), 1);
    EXPECT_EQ(run({"--year", "2030"}, "another key"), 1);

    openBook(db, folders.database(), "own key");
    const Record setup = readSetup(db, "FYR_OPENING, FYR_CLOSING, F_START, AUTHORITY1");
    EXPECT_EQ(setup[0].date(), QDate(2027, 4, 1));
    EXPECT_EQ(setup[1].date(), QDate(2028, 3, 31));
    EXPECT_EQ(setup[2].text(), "NO");
    EXPECT_EQ(setup[3].text(), "श्री राम वेयरहाउस");
}

} // namespace
} // namespace zovrek
