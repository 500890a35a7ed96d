#include "db/open_database.h"
#include "support/printers.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace zovrek {
namespace {

// Only a failure waits this long.
constexpr int patienceMs = 120'000;

const QString mainTitle = "ZOVREK / User : SUPERVISOR";

// A process that ends with the test, even when the test is killed.
class Child : public QProcess {
public:
    Child(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments = {})
    {
        setProcessEnvironment(environment);
        setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        start(program, arguments);
        if (!waitForStarted(patienceMs))
            throw Error("Cannot start " + program);
    }

    ~Child() override
    {
        terminate();
        waitForFinished(patienceMs);
    }

    bool succeeds() { return waitForFinished(patienceMs) && exitStatus() == NormalExit && exitCode() == 0; }
};

// The delivered programs on a real X server, under a window manager.
class RealProgram : public testing::Test {
protected:
    RealProgram()
    {
        environment.insert("HOME", root.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(name, root.path());
        environment.insert("ZOVREK_HOME", folders.data);
        environment.insert("ZOVREK_BACKUP_DIR", folders.backups);
        environment.insert("ZOVREK_DB_PASSWORD", password);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // A time zone in which it is noon, so that neither the day nor the financial year turns meanwhile.
        environment.insert("TZ",
                           "NOON" + QString::number(QDateTime::currentDateTimeUtc().time().hour() - 12));
    }

    void startDesktop()
    {
        // Without auto-repeat (-r): on a busy machine a key may stay down for long.
        server.emplace(environment, "Xvfb",
                       QStringList{"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset", "-r"});
        while (!server->canReadLine())
            if (!server->waitForReadyRead(patienceMs))
                throw Error("Xvfb did not start: " + server->readAllStandardError());
        environment.insert("DISPLAY", ':' + server->readLine().trimmed());
        manager.emplace(environment, "openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
        waitUntil("the window manager", [this] {
            manager->waitForReadyRead(10);
            return manager->peek(1000).contains("ready");
        });
        xdotool({"mousemove", "0", "0"}); // where it brings up no tool tip
    }

    QString xdotool(const QStringList& arguments)
    {
        Child tool{environment, "xdotool", arguments};
        return tool.succeeds() ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
    }

    QString focusedTitle() { return xdotool({"getwindowfocus", "getwindowname"}); }

    void waitUntil(const QString& what, const std::function<bool()>& condition)
    {
        for (const QDeadlineTimer deadline{patienceMs}; !condition(); QThread::msleep(100))
            if (deadline.hasExpired())
                throw Error("Waited in vain for " + what + "; the keyboard is with " + focusedTitle());
    }

    // Keys reach one window in their order however slow it is, so only a change of window needs waiting for.
    // The keys are xdotool's names, with blanks between; a word after "=" is typed.
    void press(const QString& title, const QString& keys)
    {
        waitUntil(title, [&] { return focusedTitle() == title; });
        QStringList arguments{"key", "--delay", "0"};
        for (const QString& key : keys.split(' '))
            arguments << (key.startsWith('=') ? key.mid(1).split("", Qt::SkipEmptyParts) : QStringList{key});
        xdotool(arguments);
    }

    // An open menu is a window too, which takes the keyboard and gives it back.
    void addMaster(int placeInMenu, const QString& keys)
    {
        const auto menuIsOpen = [this] {
            return xdotool({"search", "--onlyvisible", "--class", "zovrek"}).contains('\n');
        };
        press(mainTitle, "alt+m");
        waitUntil("the menu", menuIsOpen);
        press(mainTitle, QString{"Down "}.repeated(placeInMenu) + "Return");
        waitUntil("the menu to close", std::not_fn(menuIsOpen));
        press(mainTitle, "alt+a " + keys + " alt+s Escape");
    }

    void expectTheDaysWork(const QString& file)
    {
        Database db;
        openBook(db, file, password);
        EXPECT_EQ(db.one("PRAGMA integrity_check")[0].text(), "ok");
        EXPECT_FALSE(db.exists("PRAGMA foreign_key_check"));
        const auto values = [&](const char* columns, const char* from) {
            const QString joined = QString{columns}.replace(", ", " || '|' || ");
            return db.one(("SELECT group_concat(" + joined + ") FROM " + from).toStdString())[0].text();
        };
        EXPECT_EQ(values("AUTHORITY", "ZOVREK_SETUP"), "annapurna");
        EXPECT_EQ(
            values("RECIEPT_NO, PARTY_NAME, VILLAGE_NAME, GROSS_VALUE",
                   "GOODS_DEPOSIT JOIN PARTY_MASTER USING (PARTY_ID) JOIN VILLAGE_MASTER USING (VILLAGE_ID)"),
            "1|RAMLAL|Amla|40000");
        EXPECT_EQ(values("RECEIPT_NO, ITEM_NAME, NOOFBAGS, TOTALWEIGHT",
                         "GOODS_EXIT_DETAIL JOIN ITEM_MASTER USING (ITEM_ID)"),
                  "1|WHEAT|20|16");
        EXPECT_EQ(db.number("SELECT SUM(NOOFBAGS_IN) - SUM(NOOFBAGS_OUT) FROM ITEMWISE"), 30);
    }

    const QString password = "test key";
    const QString programs = QCoreApplication::applicationDirPath();
    QTemporaryDir root;
    Folders folders{root.filePath("data"), root.filePath("backups")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<Child> server;
    std::optional<Child> manager;
};

TEST_F(RealProgram, TakesANewWarehouseFromTheLoginToTheBackupByKeys)
{
    startDesktop();
    ASSERT_TRUE(Child(environment, programs + "/zovrek-provision").succeeds());
    Child zovrek{environment, programs + "/zovrek"};

    // The splash goes by itself.
    press("Password Verification...", "s Return Return");
    press(mainTitle, "alt+e =annapurna alt+s Escape");
    addMaster(0, "=amla");
    addMaster(1, "=basoda");
    addMaster(2, "=vidisha");
    addMaster(4, "=ramlal");
    addMaster(5, "=quintal");
    addMaster(6, "=faq");
    addMaster(7, "=wheat Return =q Return =1000 Return =2");
    addMaster(8, "=g1");
    addMaster(9, "=s1");

    press(mainTitle,
          "ctrl+g alt+a Return Return Return Return =ram Return Return Return Return Return Return "
          "Return =wh Return Return =f Return Return =50 Return =40 Return Return Return Return Return "
          "=g1 Return =s1 Return alt+s");
    press("Zovrek", "alt+y");
    press("Receipt...", "Escape");
    press("Zovrek", "alt+n");
    press(mainTitle, "Escape ctrl+d alt+a");
    press("Receipt Number Search...", "1 Return");
    press(mainTitle, QString{"Return "}.repeated(10) + "=20 Return =16 alt+s Escape ctrl+F1 alt+o");
    press(mainTitle + " - [Stock Register...]", "alt+x");

    ASSERT_TRUE(zovrek.succeeds()) << zovrek.readAllStandardError().toStdString();
    expectTheDaysWork(folders.database());
    const QFileInfoList backups = QDir{folders.backups}.entryInfoList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    expectTheDaysWork(backups.front().filePath());
}

} // namespace
} // namespace zovrek
