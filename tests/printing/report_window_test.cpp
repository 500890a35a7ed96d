#include "platform/files.h"
#include "printing/ui/report_viewer.h"
#include "support/window_test.h"

#include <QPdfWriter>

namespace zovrek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

int pagesInPdf(const QString& path)
{
    return readFile(path).count("/Type /Page\n");
}

// The frame is tried on the receipt ledger.
class ReportFrameTest : public WindowTest {
protected:
    ReportFrameTest()
    {
        addMasters();
        addDeposit(1, 1, {2010, 6, 18}, {{.bags = 10}});
        addDeposit(2, 2, {2010, 5, 3}, std::vector<StockLine>(80, {.bags = 1}));
        open("rptPartyReceiptLedger");
    }

    QString printed() { return printedText(active()); }
    ReportViewer& viewer() { return *get<ReportViewer>("CRViewer1"); }
    QString file(const QString& name) { return platform.folders().data + '/' + name; }
    void showMay()
    {
        fill("dtpFrom", "1/5/2010{Enter}");
        click("cmdShow");
    }
};

TEST_F(ReportFrameTest, NothingIsQueriedUntilShowAndARefusalKeepsTheReport)
{
    const QString today = printed();
    EXPECT_THAT(today, Says("RAM LAL"));
    EXPECT_FALSE(enabled("cboParty"));

    fill("dtpFrom", "1/5/2010{Enter}");
    click("optPartywise");
    click("cmdShow");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Please Select a Party..."}));
    EXPECT_EQ(printed(), today);

    fill("cboParty", "{Tab}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    EXPECT_EQ(focused(), "cboParty");
    type("s{Enter}");
    click("cmdShow");
    EXPECT_THAT(printed(), AllOf(Says("SHYAM TRADERS"), Not(Says("RAM LAL"))));

    click("optDetailed");
    EXPECT_FALSE(enabled("cboParty"));
    EXPECT_EQ(text("cboParty"), "SHYAM TRADERS");
    click("cmdShow");
    EXPECT_THAT(printed(), AllOf(Says("SHYAM TRADERS"), Says("RAM LAL")));
}

TEST_F(ReportFrameTest, DatesStayInTheFinancialYearAndMayBeReversed)
{
    fill("dtpFrom", "1/4/2011{Enter}31/3/2010{Enter}");
    EXPECT_EQ(text("dtpFrom") + ' ' + text("dtpTo"), "01/04/2010 31/03/2011");
    fill("dtpFrom", "31/5/2010{Enter}1/5/2010");
    click("cmdShow");
    EXPECT_THAT(printed(), Says("FROM   01/May/2010   TO   31/May/2010"));
    EXPECT_EQ(viewer().report()->rows().size(), 80);
}

TEST_F(ReportFrameTest, ItComesBackMaximisedAsItWasLeftAndOpensAfreshAfterClosing)
{
    showMay();
    const Report* shown = viewer().report();
    QWidget* frame = active().parentWidget();
    EXPECT_TRUE(frame->isMaximized());
    frame->showNormal();
    EXPECT_FALSE(open("frmSetup").parentWidget()->isMaximized());
    open("rptPartyReceiptLedger");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(viewer().report(), shown);

    active().unload();
    open("rptPartyReceiptLedger");
    EXPECT_EQ(text("dtpFrom"), "18/06/2010");
}

TEST_F(ReportFrameTest, AFailedQueryIsReportedAndLeavesNoStaleReport)
{
    db.run("ALTER TABLE ITEM_MASTER RENAME TO HIDDEN");
    click("cmdShow");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(Message{"no such table: ITEM_MASTER", "Error Prompt", Icon::Critical}));
    EXPECT_EQ(viewer().report(), nullptr);
    EXPECT_FALSE(enabled("cmdPrint"));

    db.run("ALTER TABLE HIDDEN RENAME TO ITEM_MASTER");
    click("cmdShow");
    EXPECT_TRUE(enabled("cmdPrint"));
}

TEST_F(ReportFrameTest, AListThatCannotBeFilledIsAlsoLogged)
{
    const QString logged =
        " Error Prompt= 1-no such table: PARTY_MASTER-18-Jun-2010-02:15:09 PM\r\n ============ \r\n";
    const Message failure{"no such table: PARTY_MASTER", "Error Prompt", Icon::Critical};
    db.run("ALTER TABLE PARTY_MASTER RENAME TO HIDDEN");
    click("cmdShow");
    EXPECT_THAT(prompts.messages(), ElementsAre(failure));
    EXPECT_EQ(logText(), "") << "a report that fails is only shown";

    active().unload();
    mainWindow->findChild<QAction*>("reportpartyreceiptledger")->trigger();
    EXPECT_THAT(prompts.messages(), ElementsAre(failure));
    EXPECT_EQ(logText(), logged);

    db.run("ALTER TABLE HIDDEN RENAME TO PARTY_MASTER");
    open("rptStackwise");
    db.run("ALTER TABLE STACK_MASTER RENAME TO HIDDEN");
    click("optPartywise");
    choose("cboGodown", "G1");
    EXPECT_THAT(prompts.texts(), ElementsAre("no such table: STACK_MASTER"));
    EXPECT_EQ(logText().count(" ============ \r\n"), 2);
}

TEST_F(ReportFrameTest, PagesAndZooms)
{
    showMay();
    EXPECT_EQ(text("lblPageCount"), "of 3");
    for (const auto& [button, page] : {std::pair{"cmdPreviousPage", "1"},
                                       {"cmdNextPage", "2"},
                                       {"cmdLastPage", "3"},
                                       {"cmdNextPage", "3"},
                                       {"cmdPreviousPage", "2"},
                                       {"cmdFirstPage", "1"}}) {
        click(button);
        EXPECT_EQ(text("txtPage"), page) << button;
    }
    fill("txtPage", "99{Enter}");
    choose("cboZoom", "25%");
    EXPECT_EQ(viewer().zoom(), 25);
    EXPECT_EQ(viewer().page(), 2);
    click("cmdShow");
    EXPECT_EQ(text("cboZoom") + ' ' + text("txtPage"), "85% 1");
    type("{Tab}{End}");
    EXPECT_EQ(text("txtPage"), "3");
}

TEST_F(ReportFrameTest, PrintsToAFileOrSaysThatItCouldNot)
{
    showMay();
    prompts.printToFile = file("ledger.pdf");
    type("{Alt+P}");
    EXPECT_EQ(pagesInPdf(prompts.printToFile), 3);

    for (const QString& unwritable : {file("missing/ledger.pdf"), QString("/dev/full")}) {
        prompts.printToFile = unwritable;
        click("cmdPrint");
        EXPECT_THAT(prompts.texts(), ElementsAre(Says("could not be")));
    }
    EXPECT_THROW(viewer().report()->writePdf("/dev/full"), Error);
}

TEST_F(ReportFrameTest, ARangeOfPagesIsPrintedInEitherDirection)
{
    showMay();
    for (const auto& [first, last, pages] : {std::tuple{1, 2, 2}, {1, 1, 1}, {2, 0, 3}}) {
        QPdfWriter writer{file("range.pdf")};
        viewer().report()->print(writer, first, last);
        EXPECT_EQ(pagesInPdf(file("range.pdf")), pages);
    }
}

TEST_F(ReportFrameTest, WithoutAPrinterEachDirectPrintIsAPdfOfItsOwn)
{
    showMay();
    printDirectly(context, *viewer().report());
    printDirectly(context, *viewer().report());
    const QFileInfoList files = QDir{platform.folders().prints()}.entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(pagesInPdf(files[1].filePath()), 3);
}

TEST_F(ReportFrameTest, ALayoutFileThatIsMissingOrDoesNotFitShowsNoWindow)
{
    EXPECT_THROW(showReportFile(context, "rptMissing.rpt", db.rows("SELECT 1")), Error);
    EXPECT_THROW(showReportFile(context, "rptPaymentVoucher.rpt", db.rows("SELECT 1")), Error);
}

} // namespace
} // namespace zovrek
