#include "whole/program_test.h"
#include "whole/soundness.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace zovrek {
namespace {

constexpr int roundsPerWindow = 3;
constexpr int actionsPerRound = 40;
constexpr int actionsPerModal = 8;

// Every registered window under seeded random keys and clicks. For a longer hunt, ZOVREK_SEED=1000 runs the
// seeds from 1000 on instead.
class RandomInput : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    int below(qsizetype count) { return static_cast<int>(random_() % count); }
    auto oneOf(const auto& choices) { return choices[below(std::ssize(choices))]; }

    // Chance alone would seldom get far into an entry, so most rounds begin with a part of a valid one.
    void headStart(const QString& window)
    {
        const auto entry = std::ranges::find(sampleEntries(), window, &SampleEntry::window);
        if (entry == sampleEntries().end())
            return;
        const QStringList steps = stepsOf(*entry);
        if (below(3) > 0)
            return type(
                steps.first(std::min<qsizetype>(below(steps.size() * 3 / 2), steps.size() - 1)).join(""));
        editSavedRecord();
    }

    void editSavedRecord()
    {
        type("{F5}");
        const QPointer<Form> form = context.windows.active();
        for (QWidget* widget : form ? form->findChildren<QWidget*>() : QList<QWidget*>{}) {
            if (!form)
                return;
            auto* list = dynamic_cast<Control*>(widget);
            const bool isList = dynamic_cast<ListControl*>(widget) || dynamic_cast<RowList*>(widget);
            if (isList && list->usable() && form->moveTo(list))
                type("{Down}{Enter}");
        }
        type("{Alt+E}");
    }

    void answerAtRandom(bool atRandom)
    {
        user.onQuestion = nullptr;
        user.onModal = nullptr;
        if (!atRandom)
            return;
        user.onQuestion = [this] { return below(3) > 0; };
        user.onModal = [this](QDialog& dialog) {
            for (int action = 0; action < actionsPerModal && dialog.isVisible(); ++action)
                act(dialog);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        };
    }

    void act(QWidget& window)
    {
        static const QStringList keys{
            "{Enter}", "{Enter}", "{Enter}", "{Enter}",  "{Enter}",     "{Enter}",     "{Tab}",     "{Tab}",
            "{Down}",  "{Down}",  "{Down}",  "{Up}",     "{Left}",      "{Right}",     "{Home}",    "{End}",
            "{PgUp}",  "{Del}",   "{Space}", "{PgDown}", "{Backspace}", "{Shift+Tab}", "{Ins}",     "{Esc}",
            "{F2}",    "{F3}",    "{F4}",    "{F5}",     "{Alt+A}",     "{Alt+S}",     "{Alt+S}",   "{Alt+E}",
            "{Alt+D}", "{Alt+I}", "{Alt+O}", "{Alt+P}",  "{Alt+L}",     "{Ctrl+Z}",    "{Ctrl+End}"};
        static const QStringList texts{"0",   "1",         "2",     "7.5",    "40",
                                       "-3",  ".",         "0.001", "r",      "s",
                                       "g",   "c",         "h",     "w",      "'%_\"",
                                       "राम", "31/3/2011", "1/1/1", " ",      "a",
                                       "1:",  "/",         "b",     "999999", "99999999999999999"};
        static const QStringList popupKeys{"{Down}", "{Up}", "{PgDown}", "{Enter}", "{Enter}", "{Esc}"};
        QWidget& top = *window.window(); // the action may be the end of `window`
        const int kind = below(10);
        if (QApplication::activePopupWidget())
            type(oneOf(popupKeys));
        else if (kind < 5)
            type(oneOf(keys));
        else if (kind < 7)
            type(oneOf(texts));
        else
            clickIn(window);
        if (!QApplication::activePopupWidget() && !QApplication::activeWindow())
            activate(top);
    }

    void clickIn(QWidget& window)
    {
        QList<QWidget*> targets = window.findChildren<QWidget*>();
        targets.removeIf([](QWidget* widget) {
            return !widget->isVisible() || !widget->isEnabled() || widget->size().isEmpty() ||
                   !(dynamic_cast<Control*>(widget) || widget->inherits("QToolButton"));
        });
        if (targets.isEmpty())
            return;
        QWidget* target = oneOf(targets);
        // Near the top, where a list or a grid has its rows.
        const QPoint place = target->mapTo(
            window.window(), QPoint{below(target->width()), below(std::min(target->height(), 70))});
        if (below(4) == 0)
            QTest::mouseDClick(window.window()->windowHandle(), Qt::LeftButton, {}, place);
        else
            QTest::mouseClick(window.window()->windowHandle(), Qt::LeftButton, {}, place);
        QApplication::processEvents();
    }

    void playRound(const QString& window, const QStringList& windows)
    {
        answerAtRandom(false);
        openAlone(window);
        headStart(window);
        answerAtRandom(true);
        for (int action = 0; action < actionsPerRound; ++action) {
            if (below(60) == 0 && !QApplication::activePopupWidget())
                context.windows.open(oneOf(windows));
            if (!context.windows.active() || (below(5) == 0 && !QApplication::activePopupWidget()))
                context.windows.open(window);
            act(*context.windows.active());
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    std::mt19937 random_{static_cast<unsigned>(qEnvironmentVariableIntValue("ZOVREK_SEED") + GetParam())};
};

TEST_P(RandomInput, HarmsNeitherTheProgramNorTheBook)
{
    // What a window shows when it has caught a fault of the program's own, not one of the user's.
    static const QRegularExpression fault{
        "constraint|no such (table|column|function)|syntax|mismatch|misuse|no window|no "
        "column|std::|::at|bad_|_M_|bad optional",
        QRegularExpression::CaseInsensitiveOption};
    fillBook();
    const QString picture = platform.folders().data + "/picture.bmp";
    mainWindow->grab({0, 0, 60, 40}).save(picture);
    const std::vector<std::optional<QString>> files{
        std::nullopt, picture, writeFile("text.bmp", "no picture"), platform.folders().database()};

    const QStringList windows = context.windows.names();
    for (const QString& window : windows) {
        SCOPED_TRACE(window.toStdString());
        for (int round = 0; round < (window.startsWith("rpt") ? 1 : roundsPerWindow); ++round) {
            user.file = oneOf(files);
            playRound(window, windows);
        }
        EXPECT_THAT(std::exchange(user.told, {}).filter(fault), testing::IsEmpty());
    }
    answerAtRandom(false);
    EXPECT_THAT(faultsOf(db), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, 2));

} // namespace
} // namespace zovrek
