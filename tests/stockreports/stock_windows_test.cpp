#include "stockreports/stock_book.h"
#include "support/window_test.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zovrek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class StockWindows : public StockBook<WindowTest> {
protected:
    void generate(const QString& criteria, const QString& from = "1/5", const QString& to = "31/5")
    {
        open(criteria);
        fill("dtpFrom", from + "{Enter}" + to + "{Alt+O}");
    }

    QString printed() { return printedText(active()); }

    QString shown()
    {
        click("cmdShow");
        return printed();
    }
};

TEST_F(StockWindows, DatesStayInTheYearAndAReversedRangeBuildsNothing)
{
    open("frmStockRegister");
    EXPECT_EQ(focused(), "cmdOK");
    EXPECT_EQ(text("dtpFrom"), "  18 / Jun / 2010");
    EXPECT_FALSE(get("ProgressBar1")->isVisible());
    type("{Tab}1/4/2011{Enter}31/3/2010{Enter}");
    EXPECT_EQ(text("dtpFrom") + text("dtpTo"), "  01 / Apr / 2010  31 / Mar / 2011");
    EXPECT_EQ(focused(), "cmdCancel");

    fill("dtpFrom", "2/5{Enter}1/5/2010{Enter}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::invalidDateRange));
    EXPECT_EQ(focused(), "dtpTo");
    click("cmdOK");
    fill("dtpFrom", "31/2{Alt+O}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::invalidDateRange, messages::invalidDateRange));
    EXPECT_EQ(focused(), "dtpFrom");
    EXPECT_EQ(count("ITEMWISE"), 0);
    type("{Esc}");
    EXPECT_FALSE(isOpen("frmStockRegister"));
}

TEST_F(StockWindows, TheHintUnderlinesTheAccessKeysOfTheButtons)
{
    open("frmStockRegister");
    QTextDocument hint;
    hint.setHtml(get<QLabel>("Label1")->text());
    EXPECT_EQ(hint.toPlainText(),
              "Select Date Range and Press OK to generate\nreport. Press Cancel to return.");
    QString underlined;
    for (QTextBlock block = hint.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().fontUnderline())
                underlined += fragment.fragment().text();
    EXPECT_EQ(underlined, "OC");
    keepPicture(active(), "frmStockRegister");
}

TEST_F(StockWindows, StackwiseShowsTheBuildAndFollowsTheNextOne)
{
    generate("frmStackSummary");
    EXPECT_FALSE(isOpen("frmStackSummary"));
    EXPECT_THAT(printed(),
                AllOf(Says("FROM   01/May/2010   TO   31/May/2010"),
                      Says("Stack : S1\n"
                           "1 | RAM LAL | WHEAT | 80 | 40.000 | 40,000.00 | 3 | 10 | 5.000 | 5,000.00 | "
                           "70 | 35.000 | 35,000.00\n"
                           "2 | SHYAM TRADERS | GRAM | 40 | 20.000 | 40,000.00 | 5 | 10 | 5.000 | "
                           "10,000.00 | 30 | 15.000 | 30,000.00\nTotal of stack S1 | 80 |"),
                      Says("| 4 | 40 | 20.000 | 20,000.00 | 20 | 10.000 | 10,000.00\n")));

    click("optPartywise");
    choose("cboGodown", "G1");
    click("cmdShow");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Please Select a STACK..."}));
    choose("cboStack", "S2");
    EXPECT_THAT(shown(), AllOf(Says("DETAILS  OF  STACK NO.  S2   FOR GODOWN NO.  G1 for SHRI RAM WAREHOUSE"),
                               Says("Grand Total | 60 |")));

    generate("frmStackSummary", "1/6", "30/6");
    EXPECT_FALSE(isOpen("frmStackSummary"));
    EXPECT_FALSE(enabled("cboGodown"));
    EXPECT_THAT(printed(), AllOf(Says("FROM   01/Jun/2010   TO   30/Jun/2010"), Says("Grand Total | 120 |")));

    // Another build of the same table: Show brings its rows under its own period.
    generate("frmStockRegister", "1/4", "15/4");
    open("rptStackwise");
    EXPECT_THAT(shown(), AllOf(Says("TO   15/Apr/2010"), Says("Grand Total | 0 | 0.000 | 0.00 | 160 |")));
}

TEST_F(StockWindows, EveryViewerTotalsAndNarrows)
{
    db.runScript("UPDATE ITEM_MASTER SET ITEM_NAME = 'D''GRAM 5%1' WHERE ITEM_ID = 2");
    addDeposit(3, 2, {2010, 5, 6}, {{1, 3, 7, 3, 1000}});
    const QString all = "Grand Total | 140 | 70.000 | 70,000.00 | 47 | 23.000 | 43,000.00 | 60 | 30.000 | "
                        "35,000.00 | 127 | 63.000 | 78,000.00";
    const QString forFirm = " for SHRI RAM WAREHOUSE";
    struct Case {
        QString criteria, opening, total, detailed, refusal, list, entry, title, narrowed;
    };
    for (const Case& each : std::vector<Case>{
             {"frmStockRegister", "STOCK REGISTER", all, "DETAILED REPORT" + forFirm, "Item", "cboItem",
              "D'GRAM 5%1", "ITEM NAME = D'GRAM 5%1" + forFirm, "| 30 | 15.000 | 30,000.00"},
             {"frmLossGain", "LOSS GAIN STATEMENT", all, "DETAILED REPORT FOR SHRI RAM WAREHOUSE", "Item",
              "cboItem", "WHEAT", "ITEM NAME = WHEAT  FOR SHRI RAM WAREHOUSE", "| 97 | 48.000 | 48,000.00"},
             {"frmGodownSummary", "GODOWNWISE SUMMARY", all, "GODOWNWISE SUMMARY" + forFirm, "GODOWN",
              "cboGodown", "G1", "DETAILS  OF   G1", "| 120 | 60.000 | 75,000.00"},
             {"frmPhysicalStorage", "PHYSICAL ATTESTATION OF STORAGE" + forFirm, all,
              "PHYSICAL ATTESTATION OF STORAGE" + forFirm, "GODOWN", "cboGodown", "G2",
              "DETAILS  OF   G2" + forFirm, "| 7 | 3.000 | 3,000.00"},
             {"frmGroupLedger", "DETAILS OF WAREHOUSES/GODOWNS",
              "Grand Total | 4 | 140 | 70.000 | 47 | 23.000 | 60 | 30.000 | 127 | 63.000",
              "DETAILS OF WAREHOUSES/GODOWNS" + forFirm, "GROUP", "cboParty", "Trader",
              "DETAILS OF WAREHOUSES/GODOWNS FOR Trader", "| 37 | 18.000"},
             {"frmDepositorLedgerShort", "DEPOSITOR'S LEDGER", all,
              "DEPOSITOR'S LEDGER FOR SHRI RAM WAREHOUSE", "PARTY", "cboParty", "RAM LAL",
              "DETAILS  OF   RAM LAL", "| 90 | 45.000 | 45,000.00"},
             {"frmPartyStatement", "PARTY STATEMENT", "| 127 | 63.000 | 78,000.00 | 205.30 |",
              "PARTY STATEMENT" + forFirm, "PARTY", "cboParty", "RAM LAL", "DETAILS  OF   RAM LAL",
              "| 90 | 45.000 | 45,000.00 | 175.30 |"},
         }) {
        SCOPED_TRACE(each.criteria.toStdString());
        generate(each.criteria);
        EXPECT_THAT(printed(), AllOf(Says(each.opening + "\nFROM   01/May/2010"), Says(each.total)));
        click("optPartywise");
        click("cmdShow");
        EXPECT_THAT(prompts.texts(), ElementsAre("Please Select a " + each.refusal + "..."));
        choose(each.list, each.entry);
        EXPECT_THAT(shown(), Says(each.title + '\n'));
        EXPECT_THAT(printed().section("Grand Total", 1), Says(each.narrowed));
        click("optDetailed");
        EXPECT_THAT(shown(), AllOf(Says(each.detailed + '\n'), Says(each.total)));
    }
}

TEST_F(StockWindows, APartyIsChosenByCodeAndItemsAreTicked)
{
    db.runScript("UPDATE PARTY_MASTER SET PARTY_NAME = 'RAM LAL'");
    addDeposit(3, 2, {2010, 5, 6}, {{1, 3, 7, 3, 1000}});
    generate("frmDepositorLedgerShort");
    EXPECT_THAT(printed(), AllOf(Says("RAM LAL   (Code 1)"), Says("RAM LAL   (Code 2)")));
    choose("lstItems", "WHEAT");
    type("{Space}");
    EXPECT_THAT(shown(), Says("| 97 | 48.000 | 48,000.00\nPage"));

    click("optPartywise");
    click("optCode");
    choose("cboParty", "2");
    EXPECT_THAT(shown(),
                AllOf(Says("DETAILS  OF   2\n"), Says("| 7 | 3.000 | 3,000.00\nPage"), Not(Says("(Code"))));
    click("optName");
    EXPECT_EQ(text("cboParty"), "");
}

TEST_F(StockWindows, TheLongLedgersPagesAndSkipShowTheLastBuildUnderItsPeriod)
{
    addChargesAndLien();
    const QString firm = ", FOR  :  SHRI RAM WAREHOUSE,  LICENCE NO :  WH/114/2009";
    generate("frmDepositorLedger");
    EXPECT_THAT(printed(), AllOf(Says("TO   31/May/2010" + firm), Says("| 120.50 | 15.00 | 10/Apr/2010")));
    click("cmdPage2");
    EXPECT_THAT(printed(), AllOf(Says("TO   31/May/2010" + firm),
                                 Says("| 70 | 35.000 | 35,000.00 | GRAMIN BANK | 28/May/2010")));

    generate("frmDepositorLedger", "1/4", "30/4");
    EXPECT_EQ(active().objectName(), "rptDepositorLedger");
    click("cmdPage2");
    EXPECT_THAT(printed(), AllOf(Says("TO   30/Apr/2010"), Says("| 140 | 70.000 | 70,000.00")));

    open("frmDepositorLedger");
    type("{Alt+S}");
    EXPECT_FALSE(isOpen("frmDepositorLedger"));
    EXPECT_THAT(printed(), Says("FROM   01/Apr/2010   TO   30/Apr/2010"));

    // As after a restart.
    context.builtPeriods.clear();
    EXPECT_THAT(shown(), AllOf(Says("PERIOD NOT KNOWN"), Says("Total of RAM LAL")));
}

TEST_F(StockWindows, MonthlyStatementAndLossGain)
{
    generate("frmMonthlyStatement");
    EXPECT_FALSE(isOpen("frmMonthlyStatement"));
    EXPECT_THAT(shown(), AllOf(Says("STATEMENT FROM DATE '01-May-2010' TO '31-May-2010'"),
                               Says("Whole period | 70,000.00 | 40,000.00 | 35,000.00 | 75,000.00")));

    // Only lines whose last bag has gone show a loss or a gain.
    addDelivery(6, 1, {2010, 5, 31}, {{1, 2, 20, 9.75_d, 1000}});
    addDelivery(7, 2, {2010, 5, 31}, {{2, 1, 30, 15.1_d, 2000}});
    generate("frmLossGain");
    EXPECT_THAT(printed(), Says("| 0.250 | 0.100\nPage"));
}

TEST_F(StockWindows, TheSelectionStandsInAnInnerFrameBesideTheTwoOptions)
{
    const std::pair<const char*, QStringList> viewers[]{
        {"rptStockRegister", {}},
        {"rptLossGain", {}},
        {"rptGodownwise", {"cboGodown"}},
        {"rptStackwise", {"cboGodown", "cboStack"}},
        {"rptPhysicalAttestation", {"cboGodown"}},
        {"rptGroupWise", {"cboParty"}},
        {"rptDepositorLedger", {"optCode", "optName", "cboParty", "cmdPage2"}},
        {"rptDepositorLedger2", {"optCode", "optName", "cboParty", "cmdPage1"}},
        {"rptDepositorLedgerShort", {"optCode", "optName", "cboParty", "lstItems"}},
        {"rptPartyStatement", {"optCode", "optName", "cboParty", "lstItems"}},
    };
    for (const auto& [window, framed] : viewers) {
        SCOPED_TRACE(window);
        open(window);
        auto* outer = get<QGroupBox>("Frame1");
        EXPECT_EQ(outer->title(), "Summary...");
        const QList<QGroupBox*> inner = outer->findChildren<QGroupBox*>("Frame2");
        ASSERT_EQ(inner.size(), framed.isEmpty() ? 0 : 1);
        if (framed.isEmpty())
            continue;
        EXPECT_EQ(inner.front()->title(), "Summary...");
        for (const QString& control : framed)
            EXPECT_TRUE(inner.front()->isAncestorOf(get(control))) << control.toStdString();
        for (const char* option : {"optDetailed", "optPartywise", "cmdShow"})
            EXPECT_FALSE(inner.front()->isAncestorOf(get(option))) << option;
        keepPicture(active(), QString(window) + "-bar");
    }
}

TEST_F(StockWindows, TheWindowStaysAfterATransferAndAfterAFailure)
{
    generate("frmOpeningTransfer");
    EXPECT_EQ(text("Label4"), "Calculating Openings");
    EXPECT_TRUE(get("ProgressBar2")->isVisible());
    EXPECT_EQ(count("ITEMWISE"), 3);

    breakWorkTable();
    generate("frmGodownSummary");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"disk trouble", "Error Prompt", Icon::Critical}));
    EXPECT_EQ(active().objectName(), "frmGodownSummary");
    EXPECT_EQ(text("Label4"), "Report Generation...");
    EXPECT_FALSE(isOpen("rptGodownwise"));
}

class TwinWindows : public TwinBook<WindowTest> {};

TEST_F(TwinWindows, EveryStockReportClosesEachLineAtWhatTheDeliveryWindowLeaves)
{
    open("frmGoodsExit");
    prompts.enter("1");
    type("{Alt+A}");
    constexpr int bagsLeft = 5, weightLeft = 7;
    EXPECT_THAT(cells("vsFlexDetails", {bagsLeft, weightLeft}), ElementsAre("0|0", "20|10"));
    keepPicture(active(), "frmGoodsExit-twins");
    context.windows.close("frmGoodsExit");

    for (const char* criteria : {"frmStockRegister", "frmStackSummary", "frmPhysicalStorage"})
        for (const Period& period : periods) {
            SCOPED_TRACE(criteria + (" from " + dateText(period.from).toStdString()));
            open(criteria);
            fill("dtpFrom", dateText(period.from) + "{Enter}" + dateText(period.to) + "{Alt+O}");
            QStringList closings;
            for (const QString& row : printedText(active()).split('\n'))
                if (row.contains("| RAM LAL |"))
                    closings << row.section(" | ", -3);
            EXPECT_THAT(closings,
                        testing::UnorderedElementsAre("0 | 0.000 | 0.00", "20 | 10.000 | 10,000.00"));
        }
}

} // namespace
} // namespace zovrek
