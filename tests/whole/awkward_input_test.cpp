#include "whole/program_test.h"
#include "whole/soundness.h"

#include <QRegularExpression>

namespace zovrek {
namespace {

using testing::IsEmpty;

const QString oddText = "o'neil \"x\" 100% a_b %1 <b>&; -- बड़ा गाँव";
const QString longText = QString{"long text "}.repeated(999) + "to the end";
const QStringList awkwardValues{oddText, longText, "1e308", "123456789012345678901234567890", "1.2.3"};

// The box or the cell that has the keyboard.
struct Place {
    QString name;
    std::function<QString()> text;
    // Lists and dates take what is typed as a choice, and keep no text.
    bool keepsText = true;
};

std::optional<Place> placeIn(Form& form)
{
    Control* control = form.current();
    const auto property = [control](const char* name) {
        return [=] { return control->widget()->property(name).toString(); };
    };
    if (auto* grid = dynamic_cast<EntryGrid*>(control))
        return Place{focused() + QString::number(grid->col()),
                     [grid, row = grid->row(), column = grid->col()] { return grid->cell(row, column); }};
    if (auto* box = dynamic_cast<TextBox*>(control))
        return Place{focused(), property("text"), box->echoMode() == QLineEdit::Normal && !box->isReadOnly()};
    if (dynamic_cast<MemoBox*>(control))
        return Place{focused(), property("plainText")};
    if (dynamic_cast<ListControl*>(control) || dynamic_cast<DateBox*>(control))
        return Place{focused(), property("text"), false};
    return std::nullopt;
}

class AwkwardInput : public ProgramTest {
protected:
    AwkwardInput() { fillBook(); }

    QStringList tables() { return select("SELECT name FROM sqlite_master WHERE type = 'table'"); }

    QStringList allRows()
    {
        QStringList rows;
        for (const QString& table : tables())
            rows << select("SELECT * FROM " + table.toStdString());
        return rows;
    }

    static void enter(const QString& value)
    {
        if (value.size() < 100)
            return type(value);
        QInputMethodEvent atOnce;
        atOnce.setCommitString(value);
        QApplication::sendEvent(QApplication::focusWidget(), &atOnce);
    }

    // What the box with the keyboard holds; nothing for a cell that has not opened.
    static std::optional<QString> typedText()
    {
        for (const char* property : {"text", "plainText"})
            if (const QVariant text = QApplication::focusWidget()->property(property); text.isValid())
                return text.toString();
        return std::nullopt;
    }

    // Makes the entry with the value in place of one step's text.
    void tryValue(const SampleEntry& entry, qsizetype step, const QString& value, const QStringList& before)
    {
        const Transaction neverCommitted{db};
        const QStringList steps = stepsOf(entry);
        Form& form = openAlone(entry.window);
        type(steps.first(step).join(""));
        const Place place = *placeIn(form);
        SCOPED_TRACE((place.name + " = " + value.left(30)).toStdString());
        user.told.clear();
        const QString held = place.text();
        enter(value);
        const std::optional<QString> typed = typedText();
        type(steps[step].mid(steps[step].indexOf('{')));
        const QString shown = place.text().trimmed();
        for (qsizetype next = step + 1; next < steps.size() - 1 && user.told.isEmpty(); ++next)
            type(steps[next]);
        const bool refusedOnTheWay = !user.told.isEmpty();
        type(steps.last());

        QStringList stored = allRows();
        stored.removeIf([&](const QString& row) { return before.contains(row); });
        EXPECT_THAT(faultsOf(db), IsEmpty());
        const bool keptOut =
            typed.value_or(held) == held; // by a key filter, or a cell that is not for typing
        if (refusedOnTheWay || keptOut || !place.keepsText || entry.notStored.contains(place.name))
            return;
        // A box for a number shows how it has read the text before anything is saved.
        const bool asTyped = shown.compare(typed->trimmed(), Qt::CaseInsensitive) == 0;
        if (stored.isEmpty())
            EXPECT_THAT(user.told, testing::Not(IsEmpty())) << "Neither stored nor refused";
        else
            EXPECT_TRUE((asTyped || sameNumber(shown, *typed)) && holds(stored, shown))
                << "Shown as " << shown.left(40).toStdString() << ", stored as "
                << stored.join('\n').left(400).toStdString();
    }

    static bool sameNumber(const QString& shown, const QString& typed)
    {
        return (Decimal::read(shown) - Decimal::read(typed)).abs() <= 0.5_d;
    }

    static bool holds(const QStringList& rows, const QString& shown)
    {
        static const QRegularExpression number{R"(^[. \d]{1,15}$)"};
        return std::ranges::any_of(rows, [&](const QString& row) {
            return row.contains(shown, Qt::CaseInsensitive) ||
                   (number.match(shown).hasMatch() && row.split('|').contains(plainNumber(shown)));
        });
    }
};

class AwkwardValues : public AwkwardInput, public testing::WithParamInterface<int> {};

TEST_P(AwkwardValues, AreStoredAsShownOrRefusedWithAMessage)
{
    const QString value = awkwardValues[GetParam()];
    const QStringList before = allRows();
    mainWindow->setUpdatesEnabled(false); // painting would take most of the time
    for (const SampleEntry& entry : sampleEntries()) {
        SCOPED_TRACE(entry.window.toStdString());
        std::map<QString, qsizetype> firstVisits;
        {
            const Transaction neverCommitted{db};
            Form& form = openAlone(entry.window);
            const QStringList steps = stepsOf(entry);
            for (qsizetype step = 0; step < steps.size() - 1; type(steps[step++]))
                if (const std::optional<Place> place = placeIn(form))
                    firstVisits.try_emplace(place->name, step);
        }
        for (const auto& [name, step] : firstVisits)
            tryValue(entry, step, value, before);
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryField, AwkwardValues, testing::Range<int>(0, awkwardValues.size()));

TEST_F(AwkwardInput, AFileThatIsNoPictureIsRefused)
{
    user.file = writeFile("text.jpg", "no picture");
    for (const auto& [window, keys, button] :
         std::vector<std::array<QString, 3>>{{"frmSetup", "{Alt+E}", "cmdPhoto"},
                                             {"frmPartyMaster", "{Alt+A}ravi", "CmdSign1"},
                                             {"frmSupplierMaster", "{Alt+A}ravi", "cmdPhoto"},
                                             {"frmGoodsDeposit", "{Alt+A}", "cmdPhoto"}}) {
        Form& form = openAlone(window);
        type(keys);
        click(child(form, button));
        EXPECT_THAT(std::exchange(user.told, {}), testing::ElementsAre(Says("Invalid picture")))
            << window.toStdString();
        type("{Alt+S}");
        user.told.clear();
    }
    EXPECT_THAT(allRows().filter("no picture"), IsEmpty());
}

TEST_F(AwkwardInput, ReportsOnSuchTextsStillLayOut)
{
    static const QRegularExpression freeText{
        "_NAME$|^REMARK|^ADDRESS|^AUTHORITY|^NARRATION1|^DEPOSITOR|^HANDOVERTO|^BLOCK|REASON|_BY$"};
    for (const QString& table : tables())
        for (const std::string& column : db.prepare("SELECT * FROM " + table.toStdString()).columns())
            if (freeText.match(column.c_str()).hasMatch())
                db.run(QString{"UPDATE %1 SET %2 = %2 || ?"}.arg(table, column.c_str()).toStdString(),
                       QString{oddText + longText});
    for (const std::string table : {"GOODS_DEPOSIT", "ZOVREK_SETUP"})
        db.run("UPDATE " + table + " SET PHOTO = x'010203', PHOTO_LEN = 3");

    // The criteria windows, which build the stock reports' rows, come before the viewers.
    for (const QString& window : context.windows.names()) {
        SCOPED_TRACE(window.toStdString());
        Form& form = openAlone(window);
        if (form.findChild<QWidget*>("ProgressBar1")) {
            type("{Alt+O}");
        } else if (window.startsWith("rpt")) {
            for (QWidget* widget : form.findChildren<QWidget*>())
                if (auto* list = dynamic_cast<ListControl*>(widget);
                    list && widget->objectName() != "cboZoom" && list->usable() && form.moveTo(list))
                    type("{Down}");
            if (auto* show = form.findChild<QWidget*>("Frame1"))
                click(show->findChildren<QPushButton*>().last());
            ASSERT_THAT(user.told, IsEmpty());
            EXPECT_THAT(printedText(form), Says("o'neil \"x\" 100% a_b"));
            keepPicture(form, "awkward-" + window);
        }
        EXPECT_THAT(std::exchange(user.told, {}), IsEmpty());
    }
}

} // namespace
} // namespace zovrek
