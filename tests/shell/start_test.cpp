#include "db/setup_row.h"
#include "platform/files.h"
#include "shell/ui/program.h"
#include "support/window_test.h"

#include <QMenuBar>
#include <QToolBar>
#include <QWindow>

namespace zovrek {
namespace {

using testing::ElementsAre;

// The program from its very start: splash, login, main window.
class Starting : public BookTest {
protected:
    Program::Start start()
    {
        program.reset();
        ended = false;
        program = std::make_unique<Program>(platform, prompts, [this] { ended = true; });
        return program->Main();
    }

    // `user` are the keys that choose the kind.
    bool logIn(const QString& user, const QString& password)
    {
        EXPECT_EQ(start(), Program::Start::Running);
        activate(*program->splash());
        type("{Esc}");
        activate(*program->login());
        type(user + "{Enter}" + password + "{Enter}");
        if (program->mainWindow())
            activate(*program->mainWindow());
        return program->mainWindow() != nullptr;
    }

    static QString visible(const QWidget* bar)
    {
        QStringList captions;
        for (const QAction* action : bar->actions())
            if (action->isVisible() && !action->isSeparator())
                captions << action->text();
        return captions.join(' ');
    }

    Windows& windows() { return program->context().windows; }

    FakePrompts prompts;
    bool ended = false;
    std::unique_ptr<Program> program;
};

TEST_F(Starting, ANewUserSetsUpTheFirmAndAPasswordAndLogsInWithIt)
{
    ASSERT_TRUE(logIn("s", ""));
    EXPECT_EQ(program->mainWindow()->windowTitle(), "ZOVREK / User : SUPERVISOR");
    EXPECT_EQ(program->context().FyrClosing, QDate(2011, 3, 31));
    Form* setup = windows().find("frmSetup");
    ASSERT_TRUE(setup);
    type("{Alt+E}SHRI RAM WAREHOUSE");
    click(child(*setup, "txtPassword2"));
    type(" dep1 {Alt+S}");
    const Record stored = readSetup(db, "PASSWORD1, PASSWORD2, PASSWORD3");
    EXPECT_EQ(stored[0].textOr("NULL"), "");
    EXPECT_THAT(stored[1].text(), testing::AllOf(Says("$argon2id$"), testing::Not(Says("DEP1"))));
    EXPECT_TRUE(stored[2].isNull());

    EXPECT_FALSE(logIn("dep", "dep1 "));
    EXPECT_EQ(focused(), "Command1");
    type("{Enter}");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(logIn("del", ""));

    ASSERT_TRUE(logIn("dep", "dep1"));
    EXPECT_FALSE(ended);
    type("{Ctrl+D}{Shift+F1}");
    EXPECT_EQ(windows().active(), nullptr);
}

TEST_F(Starting, NeitherTheSplashNorTheLoginStandsInTheTaskbar)
{
    ASSERT_EQ(start(), Program::Start::Running);
    const auto expectStartWindow = [](QWidget* window) {
        ASSERT_TRUE(window && window->isVisible() && window->windowHandle());
        keepPicture(*window, window->objectName());
        EXPECT_EQ(window->windowHandle()->type(), Qt::Tool) << window->objectName().toStdString();
        EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    };
    expectStartWindow(program->splash());
    activate(*program->splash());
    type("{Esc}");
    expectStartWindow(program->login());
    activate(*program->login());
    type("s{Enter}{Enter}");
    ASSERT_TRUE(program->mainWindow());
    EXPECT_EQ(program->mainWindow()->windowHandle()->type(), Qt::Window);
}

TEST_F(Starting, EachKindSeesOnlyItsOwnMenusAndButtons)
{
    db.run("UPDATE ZOVREK_SETUP SET PASSWORD2 = '', PASSWORD3 = '', PASSWORD4 = ''");
    const std::array<const char*, 4> kinds[]{
        {"dep", "Transaction &Masters &Reports &Utilities E&xit",
         "Deposit Items Party Reports Calculator Book Net About Close", "{Ctrl+D}"},
        {"del", "Transaction &Masters &Reports &Utilities E&xit", "Delivery Calculator Book Net About Close",
         "{Ctrl+G}{Ctrl+T}"},
        {"g", "&Reports &Utilities E&xit", "Calculator Book Net About Close",
         "{Ctrl+G}{Ctrl+D}{Ctrl+L}{Ctrl+P}{Ctrl+B}"}};
    for (const auto& [keys, menus, buttons, deniedKeys] : kinds) {
        ASSERT_TRUE(logIn(keys, ""));
        EXPECT_EQ(visible(program->mainWindow()->menuBar()), menus);
        EXPECT_EQ(visible(child(*program->mainWindow(), "tbrZOVREK")), buttons);
        type(deniedKeys);
        EXPECT_EQ(windows().active(), nullptr) << "not even Setup on a fresh database";
    }
}

TEST_F(Starting, ASecondStartEndsSilently)
{
    ASSERT_EQ(start(), Program::Start::Running);
    Program second{platform, prompts, {}};
    EXPECT_EQ(second.Main(), Program::Start::RunsAlready);
}

TEST_F(Starting, ADatabaseThatCannotBeOpenedGivesOneMessageAndIsLeftAlone)
{
    db.close();
    const QString path = platform.folders().database();
    const QByteArray sound = readFile(path);
    for (const auto& [content, password] : {std::pair{sound, "another key"},
                                            {QByteArray(8192, 'x'), "test key"},
                                            {QByteArray(""), "test key"},
                                            {sound.left(5000), "test key"}}) {
        writePrivateFile(path, content);
        platform.password = password;
        EXPECT_EQ(start(), Program::Start::Failed);
        EXPECT_THAT(prompts.texts(), ElementsAre(Says("cannot be opened as a Zovrek database")));
        EXPECT_EQ(readFile(path), content);
    }
    QFile::remove(path);
    EXPECT_EQ(start(), Program::Start::Failed);
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("Run zovrek-provision")));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Starting, ADamagedPageDeepInTheFileGivesOneMessageWithTheWayBackAndIsLeftAlone)
{
    const Id page = damageAnIndexPage();
    const QString path = platform.folders().database();
    const QByteArray damaged = readFile(path);
    EXPECT_EQ(start(), Program::Start::Failed);
    EXPECT_THAT(
        prompts.messages(),
        ElementsAre(Message{path + ": The database is damaged (Page " + QString::number(page) +
                                ": btreeInitPage() returns error code 11). To go back to the last sound "
                                "backup, move ZOVREK.MDB (and ZOVREK.MDB-journal, if there is one) out of "
                                "the data folder, run zovrek-provision, log in as SUPERVISOR with an "
                                "empty password, and use Recovery in Utilities > Backup/Recovery.",
                            "Error Prompt", Icon::Critical}));
    EXPECT_EQ(program->splash(), nullptr);
    EXPECT_EQ(program->login(), nullptr);
    EXPECT_EQ(readFile(path), damaged);
}

} // namespace
} // namespace zovrek
