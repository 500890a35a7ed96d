#include "forms/arrange.h"
#include "forms/dialogs.h"
#include "support/window_test.h"

#include <QHeaderView>
#include <QTest>

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One of each kind of control, noting which hooks run.
class Sampler : public Form {
public:
    explicit Sampler(UiContext& context) : Form(context, "frmSampler", "Sampler")
    {
        QWidget* place = frame("fraList", "List", column({cboSearch}));
        setContent(column({grid({{"Name :", txtName, "Amount :", txtAmount},
                                 {"Date :", dtpDate, "Mode :", cboMode},
                                 {"Village :", cboVillage, "Typed :", cboTyped}}),
                           row({grow(vsLines, 3), grow(place)}), row({cmdOk, cmdCancel})}));
        setCancelButton(cmdCancel);
        cmdCancel->causesValidation = false;
        txtName->require({"Name!"});
        txtName->warn = [this] { return check(txtName->text() != "TWIN", {"Twin!"}); };
        dtpDate->setDate({2009, 5, 5});
        dtpDate->keepWithin(context.financialYear(), context.FyrOpening);
        for (ListControl* list :
             std::initializer_list<ListControl*>{cboMode, cboVillage, cboTyped, cboSearch, lstPick})
            list->FillList({{7, "Amla"}, {3, "Rampur"}, {9, "Rampur"}, {4, "Sagar"}});
        cboVillage->setSideList(lstVillage, place);
        cboVillage->keys[Qt::Key_F5] = [this] { lstPick->openBelow(cboVillage); };
        lstPick->onTake = [this] {
            events << "took " + lstPick->chosenText();
            focus(cboTyped);
        };
        vsLines->setRows(2);
        vsLines->afterEdit = [this](int row, int column) {
            events << QString("edited %1,%2").arg(row).arg(column);
        };
    }

    void Form_Activate() override { events << "activated"; }

    QStringList events;
    TextBox* txtName = make<TextBox>("txtName", upperName);
    NumberBox* txtAmount = make<NumberBox>("txtAmount");
    DateBox* dtpDate = make<DateBox>("dtpDate");
    DropList* cboMode = make<DropList>("cboMode");
    LookupBox* cboVillage = make<LookupBox>("cboVillage");
    ListBox* lstVillage = make<ListBox>("lstVillage");
    PickList* lstPick = make<PickList>("lstPick");
    DropList* cboTyped = make<DropList>("cboTyped", DropList::TakesTyping);
    EntryGrid* vsLines = make<EntryGrid>(
        "vsLines", std::vector<GridColumn>{{"ITEM", 20, GridColumn::Text, true},
                                           {"", 0, GridColumn::Hidden},
                                           {"BAGS", 6, GridColumn::Figure, true, NumericKeyFilter},
                                           {"TOTAL", 8, GridColumn::Figure}});
    SearchList* cboSearch = make<SearchList>("cboSearch");
    Button* cmdOk = make<Button>("cmdOk", "&Ok", [this] { events << "ok"; });
    Button* cmdCancel = make<Button>("cmdCancel", "&Cancel", [this] { events << "cancel"; });
};

class Forms : public WindowTest {
protected:
    Forms()
    {
        context.windows.add<Sampler>("frmSampler");
        form = static_cast<Sampler*>(&open("frmSampler"));
    }

    QStringList events() { return std::exchange(form->events, {}); }

    Sampler* form;
};

TEST_F(Forms, AFieldThatRefusesKeepsTheFocusFromKeysAndMouseButNotFromCancel)
{
    events();
    type("{Enter}{Alt+O}");
    click("txtAmount");
    click("cmdOk");
    EXPECT_THAT(prompts.texts(), ElementsAre("Name!", "Name!", "Name!", "Name!"));
    EXPECT_EQ(focused(), "txtName");

    type("twin{Tab}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Twin!"));
    EXPECT_EQ(focused(), "txtName");
    click("cmdCancel");
    type("{Esc}");
    EXPECT_THAT(events(), ElementsAre("cancel", "cancel"));
}

TEST_F(Forms, TheSweepTidiesEveryFieldAndCommitsTheOpenCell)
{
    type(" ram {Enter}-1x2.50{Enter}");
    EXPECT_EQ(text("txtAmount"), "12.5");
    form->txtName->setText(" twin");
    form->focus(form->vsLines);
    type("wheat{Enter}4x0");
    events();
    EXPECT_TRUE(form->ValidateForm());
    EXPECT_THAT(prompts.texts(), ElementsAre("Twin!"));
    EXPECT_THAT(events(), ElementsAre("edited 0,2"));
    EXPECT_THAT(cells("vsLines", {0, 2}), ElementsAre("wheat|40", "|"));
    EXPECT_EQ(focused(), "vsLines");

    form->txtName->clear();
    EXPECT_FALSE(form->ValidateForm());
    EXPECT_THAT(prompts.texts(), ElementsAre("Name!"));
    EXPECT_EQ(focused(), "txtName");
}

TEST_F(Forms, EscBelongsToAnOpenCellOrPickListFirst)
{
    form->focus(form->vsLines);
    type("गेहूँ{Down}rice{Esc}");
    EXPECT_THAT(cells("vsLines", {0}), ElementsAre("गेहूँ", ""));
    events();

    form->focus(form->cboVillage);
    type("{F5}{Esc}");
    EXPECT_EQ(focused(), "cboVillage");
    type("{F5}{Enter}{Down}{Down}");
    keepPicture(*form, "sampler");
    type("{Enter}");
    EXPECT_FALSE(form->lstPick->isVisible());
    type("{Esc}");
    EXPECT_THAT(events(), ElementsAre("took Rampur", "cancel"));
}

TEST_F(Forms, OnlyADateThatTheUserCommitsIsKeptInTheFinancialYear)
{
    type("x{Enter}{Enter}{Enter}");
    EXPECT_EQ(form->dtpDate->date(), QDate(2009, 5, 5));
    for (const auto& [typed, shown] : {std::pair{"31/1/11", "31/Jan/2011"},
                                       {"{Down}", "30/Jan/2011"},
                                       {"7", "07/Jan/2011"},
                                       {"010411", "01/Apr/2010"}}) {
        fill("dtpDate", QString(typed) + "{Enter}");
        EXPECT_EQ(text("dtpDate"), shown);
    }
    fill("dtpDate", "31/2/2011");
    click("cmdCancel");
    EXPECT_FALSE(form->ValidateForm());
    EXPECT_THAT(prompts.texts(), ElementsAre("Invalid Date Range..."));
}

TEST_F(Forms, ListsNeverGuess)
{
    type("x{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(form->cboMode->chosenId(), std::nullopt);

    // A namesake that the box holds is kept by Enter.
    form->cboVillage->SelectByItemData(9);
    type("{Enter}");
    EXPECT_EQ(form->cboVillage->chosenId(), 9);
    fill("cboVillage", "s{Enter}");
    EXPECT_EQ(form->cboVillage->chosenId(), 4);
    fill("cboVillage", "ram{Down}{Enter}");
    EXPECT_EQ(form->cboVillage->chosenId(), 9);
    fill("cboVillage", "AMLA{Tab}");
    EXPECT_EQ(form->cboVillage->chosenId(), 7);
    fill("cboVillage", "Aml{Tab}");
    EXPECT_EQ(form->cboVillage->chosenId(), std::nullopt);

    type("{Down}");
    EXPECT_EQ(form->cboTyped->chosenId(), 7);
    type("{End}x{Tab}");
    EXPECT_EQ(form->cboTyped->chosenId(), std::nullopt);

    form->cboMode->chooseEntry({12, "Bina"});
    EXPECT_EQ(form->cboMode->chosenIndex(), 1);
    fill("txtName", "y{Enter}{Enter}{Enter}s");
    EXPECT_EQ(form->cboMode->chosenId(), 4);
}

TEST_F(Forms, AStrayKeyWheelOrClickChangesNothingAndLosesNothing)
{
    type("ram");
    QTest::sendKeyEvent(QTest::Click, form->txtName, Qt::Key_Q, "q", Qt::AltModifier);
    QWheelEvent turn{
        {5, 5}, form->cboMode->mapToGlobal(QPointF{5, 5}), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false};
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(form->cboMode, &turn);
    type("s");
    EXPECT_EQ(text("txtName"), "rams");

    form->focus(form->vsLines);
    type("whe");
    zovrek::click(form->vsLines->horizontalHeader());
    type("at{Enter}");
    EXPECT_EQ(form->vsLines->cell(0, 0), "wheat");
}

TEST_F(Forms, TabTakesTheEntryOfAnOpenDropDownList)
{
    type("x{Enter}{Enter}{Enter}{Down}{F4}{Down}{Tab}");
    EXPECT_EQ(form->cboMode->chosenId(), 3);
    EXPECT_EQ(form->current(), form->cboVillage);
}

TEST_F(Forms, TheArrowsKeepToOnePartOfADate)
{
    auto* date = form->make<DateBox>("dtpLong", "dd/MMMM/yyyy");
    date->setDate({2010, 9, 15});
    form->focus(date);
    type("{Up}{Up}");
    date->setCursorPosition(QString("17/September").size());
    type("{Up}{Up}{End}{Down}");
    EXPECT_EQ(date->date(), QDate(2009, 11, 17));
}

TEST_F(Forms, ActivationMeansASwitchBetweenWindows)
{
    EXPECT_THAT(events(), ElementsAre("activated"));
    type("ram{Enter}5");
    prompts.onModal("frmDepositCode", [](Form&) { type("wrong{Enter}"); });
    EXPECT_FALSE(supervisorApproves(context, "frmDepositCode"));
    open("frmSampler");
    EXPECT_THAT(events(), IsEmpty());

    open("frmCityMaster");
    EXPECT_EQ(focused(), "cmdadd");
    type("{Esc}");
    EXPECT_THAT(events(), ElementsAre("activated"));
    EXPECT_EQ(focused(), "txtAmount");
}

} // namespace
} // namespace zovrek
