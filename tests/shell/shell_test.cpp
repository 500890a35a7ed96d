#include "db/open_database.h"
#include "db/setup_row.h"
#include "forms/dialogs.h"
#include "forms/pictures.h"
#include "platform/files.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QMenu>

namespace zovrek {
namespace {

using testing::ElementsAre;

class Shell : public WindowTest {
protected:
    QAction* action(const char* name) { return mainWindow->findChild<QAction*>(name); }
    QStringList backups() { return QDir(platform.folders().backups).entryList(QDir::Files); }
    QString scratch(const char* name) { return platform.folders().data + '/' + name; }
    QString backupPath() { return platform.folders().backups + "/18062010141509.mdb"; }
};

TEST_F(Shell, ExitClosesOneWindowAtATimeAndThenBacksUpAndEnds)
{
    QDir(platform.folders().backups).removeRecursively();
    open("frmCityMaster");
    type("{Enter}half typed{F1}");
    type("{Ctrl+F4}");
    EXPECT_FALSE(isOpen("frmAbout"));
    EXPECT_EQ(text("txtCityName"), "half typed");
    type("{Ctrl+F4}");
    EXPECT_FALSE(ended);
    type("{Ctrl+F4}");
    EXPECT_TRUE(ended);
    EXPECT_THAT(backups(), ElementsAre("18062010141509.mdb"));
    Database copy;
    EXPECT_NO_THROW(openBook(copy, backupPath(), platform.password));
}

TEST_F(Shell, TheCloseBoxEndsWithoutABackup)
{
    mainWindow->close();
    EXPECT_TRUE(ended);
    EXPECT_THAT(backups(), testing::IsEmpty());
}

TEST_F(Shell, ToolsStartFromAnyFieldAndOnlyTheMenuLogsAFailure)
{
    open("frmCityMaster");
    type("{Enter}x{Ctrl+C}{Ctrl+A}{Ctrl+E}");
    EXPECT_THAT(platform.started, ElementsAre(Tool::Calculator, Tool::AddressBook, Tool::Explorer));

    platform.toolsInstalled = false;
    action("a8")->trigger();
    action("mnuCalculator")->trigger();
    EXPECT_EQ(logText(), "");
    type("{Ctrl+C}");
    EXPECT_THAT(logText(), Says("2-File not found-18-Jun-2010-02:15:09 PM-ZOVREK / User : SUPERVISOR\r\n"));

    type("{F1}");
    click("cmdSysInfo");
    EXPECT_THAT(prompts.texts(), ElementsAre("System Information Is Unavailable At This Time"));
    EXPECT_THAT(logText(), Says(" Error Prompt= 0--18-Jun-2010-02:15:09 PM\r\n"));
}

TEST_F(Shell, TheTraysMarksShowTheRealState)
{
    for (const char* name : {"mnuTop", "mnuStartup"}) {
        EXPECT_FALSE(action(name)->isChecked());
        action(name)->trigger();
        EXPECT_TRUE(action(name)->isChecked());
    }
    EXPECT_TRUE(platform.startup);
    platform.startup = false;
    Q_EMIT mainWindow->findChild<QMenu*>("mnuPopUp")->aboutToShow();
    EXPECT_FALSE(action("mnuStartup")->isChecked());
}

TEST_F(Shell, SetupKeepsUntouchedPasswordsAndStoresTheLetterHead)
{
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD1 = ?, PASSWORD2 = ?", storedPassword("boss"),
           storedPassword("old"));
    QImage{40, 10, QImage::Format_RGB32}.save(scratch("head.bmp"));
    writePrivateFile(scratch("text.bmp"), "no picture");
    open("frmSetup");
    click("cmdedit");
    fill("txtPassword1", "{Home}{Enter}");
    type("{End}thirteen chars");
    fill("txtMinDays", "-1 5:3{Enter}{Space}");
    for (const char* file : {"head.bmp", "text.bmp"}) {
        prompts.pickFile(scratch(file));
        click("cmdPhoto");
    }
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("Invalid picture")));
    type("{Alt+S}");

    EXPECT_TRUE(passwordMatches(db, UserKind::Supervisor, "Boss"));
    EXPECT_TRUE(passwordMatches(db, UserKind::Deposit, "thirteen cha"));
    EXPECT_THAT(select("SELECT MIN_DAYS, FIRST_DAY FROM ZOVREK_SETUP"), ElementsAre("15|Yes"));
    EXPECT_EQ(readSetup(db, "PHOTO")[0].bytes(), readFile(scratch("head.bmp")));
    type("{Esc}{Shift+F1}");
    EXPECT_TRUE(get<PictureBox>("Image1")->hasPicture());
}

TEST_F(Shell, TheFillerNeverBecomesPartOfAPassword)
{
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD1 = ?, PASSWORD2 = ?, PASSWORD3 = ?", storedPassword("a"),
           storedPassword("b"), storedPassword("c"));
    QGuiApplication::clipboard()->setText("pasted");
    open("frmSetup");
    click("cmdedit");
    for (const auto& [box, keys] :
         {std::pair{"txtPassword1", "{Ctrl+V}"}, {"txtPassword2", "राम"}, {"txtPassword3", "{Backspace}"}}) {
        click(box);
        type(keys);
    }
    type("{Alt+S}");
    EXPECT_TRUE(passwordMatches(db, UserKind::Supervisor, "pasted"));
    EXPECT_TRUE(passwordMatches(db, UserKind::Deposit, "राम"));
    EXPECT_TRUE(passwordMatches(db, UserKind::Delivery, ""));
}

TEST_F(Shell, RecoveryBringsTheBackupBackAndClosesTheOtherWindows)
{
    open("frmBR");
    keepPicture(active(), "frmBR");
    click("cmdBackup");
    addMasters();
    open("frmCityMaster");
    open("frmBR");
    prompts.pickFile(std::nullopt);
    click("cmdRecovery");
    prompts.pickFile(backupPath());
    click("cmdRecovery");
    EXPECT_THAT(prompts.texts(),
                ElementsAre("Backup Successfully Completed", "Recovery Successfully Completed"));
    EXPECT_EQ(count("CITY_MASTER"), 0);
    EXPECT_FALSE(isOpen("frmCityMaster"));
}

TEST_F(Shell, RecoveryRefusesAnUnsoundFileAndLeavesTheDatabaseAlone)
{
    addMasters();
    const QByteArray live = readFile(platform.folders().database());
    const auto flipped = [&](qsizetype at) {
        QByteArray bytes = live;
        bytes[at] = static_cast<char>(bytes[at] ^ 1);
        return bytes;
    };
    const auto otherDatabase = [&](const char* name, const QString& password, const char* sql) {
        Database other;
        other.create(scratch(name), password);
        other.runScript(sql);
        return readFile(scratch(name));
    };
    const std::pair<const char*, QByteArray> files[]{
        {"empty", ""},
        {"foreign", QByteArray(9000, 'x')},
        {"without a setup row", otherDatabase("a", platform.password, "CREATE TABLE ZOVREK_SETUP (FIN_YR)")},
        {"another key", otherDatabase("b", "other", "CREATE TABLE ZOVREK_SETUP AS SELECT 1 AS FIN_YR")},
        {"truncated", live.left(live.size() - 4096)},
        {"a bit flipped in the middle", flipped(live.size() / 2 + 100)},
        {"a bit flipped in the last page", flipped(live.size() - 2000)}};
    open("frmBR");
    for (const auto& [kind, content] : files) {
        SCOPED_TRACE(kind);
        writePrivateFile(scratch("chosen.mdb"), content);
        prompts.pickFile(scratch("chosen.mdb"));
        click("cmdRecovery");
        EXPECT_THAT(prompts.messages(), ElementsAre(testing::Field(&Message::title, Says("Error Prompt= "))));
        EXPECT_EQ(readFile(platform.folders().database()), live);
        EXPECT_EQ(count("PARTY_MASTER"), 2);
    }
    EXPECT_EQ(logText().count("==== \r\n"), std::ssize(files));
}

TEST_F(Shell, BackupNamesAMissingFolderAndWorksOnceItIsThere)
{
    QDir(platform.folders().backups).removeRecursively();
    open("frmBR");
    click("cmdBackup");
    EXPECT_THAT(prompts.texts(), ElementsAre(Says(platform.folders().backups + ". Please create folder")));
    makeFolder(platform.folders().backups);
    click("cmdBackup");
    EXPECT_THAT(prompts.texts(), ElementsAre("Backup Successfully Completed"));
    EXPECT_THAT(backups(), ElementsAre("18062010141509.mdb"));
}

TEST_F(Shell, ABackupOfADamagedDatabaseSaysSoOnceAndIsKept)
{
    const Id page = damageAnIndexPage();
    const QByteArray damaged = readFile(platform.folders().database());
    const Message saysSo{
        "The database is damaged (Page " + QString::number(page) +
            ": btreeInitPage() returns error code 11). The backup 18062010141509.mdb is kept, "
            "but it is damaged too: recover an earlier backup.",
        "Error Prompt= 0"};
    open("frmBR");
    click("cmdBackup");
    EXPECT_THAT(prompts.messages(), ElementsAre(saysSo));
    EXPECT_EQ(readFile(backupPath()), damaged);
    // And at Exit, once more, after which the program ends all the same.
    QFile::remove(backupPath());
    type("{Esc}{Ctrl+F4}");
    EXPECT_TRUE(ended);
    EXPECT_THAT(prompts.messages(), ElementsAre(saysSo));
    EXPECT_EQ(readFile(backupPath()), damaged);
    EXPECT_EQ(logText().count("==== \r\n"), 2);
}

TEST_F(Shell, TheReceiptSearchListsOneKindAndNarrowsAsTheClerkTypes)
{
    addMasters();
    addDeposit(1, 1, context.today(), {});
    addDeposit(2, 2, context.today(), {});
    const Id twelve = addDeposit(12, 1, context.today(), {});
    addDeposit(1.1_d, 1, context.today(), {}, {{"WHR_NEW", "Old"}});
    const auto search = [&](const char* kind, const QString& keys) {
        prompts.onModal("frmSearch", [=](Form&) { type(keys); });
        return searchReceipt(context, "Yes", kind).value_or(SelectedReceipt{});
    };
    EXPECT_EQ(search("New", "{Down}{Down}{Enter}").SelectedAllTransection, twelve);
    EXPECT_EQ(search("New", "1{Enter}{Down}{Down}{Enter}").SelectedRecieptNo, 1);
    EXPECT_EQ(search("New", "shy{Enter}{Down}{Alt+O}").SelectedRecieptNo, 2);
    EXPECT_EQ(search("Old", "{Enter}{Down}{Enter}").SelectedRecieptNo, 1.1_d);
    for (const char* keys :
         {"%{Enter}{Down}{Enter}", "{Enter}{Enter}", "{Enter}{Down}{Esc}", "{Enter}{Down}"})
        EXPECT_EQ(search("New", keys).SelectedAllTransection, 0) << keys;
}

} // namespace
} // namespace zovrek
