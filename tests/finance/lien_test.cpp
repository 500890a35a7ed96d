#include "finance/lien_store.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A regular WHR 24 (DEPOSIT_ID 1), a regular 245 (2), an opening 1.1 (3) and a temporary deposit (4).
class Liens : public WindowTest {
protected:
    Liens()
    {
        addMasters();
        const std::vector<StockLine> wheat{{.bags = 100, .weight = 100, .rate = 1125}};
        addDeposit(24, 1, {2010, 4, 5}, wheat);
        addDeposit(245, 2, {2010, 5, 5}, wheat);
        addDeposit(1.1_d, 1, {2009, 3, 1}, wheat, {{"WHR_NEW", "Old"}});
        addDeposit(10000001, 2, {2010, 6, 1}, wheat, {{"WHR_STATE", "No"}});
    }

    Id addBank(const QString& name)
    {
        const Id key = addLedger(name, 2);
        db.insert("BANK_MASTER", {{"BNO", key}, {"BANK_NAME", name}});
        return key;
    }

    static QStringList numbers(const Rows& rows)
    {
        QStringList texts;
        for (const Row row : rows)
            texts << row["RECIEPT_NO"].text();
        return texts;
    }

    QStringList listed() { return numbers(get<RowList>("lstWHR")->rows()); }
    QStringList reported() { return numbers(reportIn(active())->rows()); }

    const Id stateBank = addBank("STATE BANK");
    const Id farmersBank = addBank("FARMERS' BANK");
    const QDate today{2010, 6, 18};
    LienStore liens{db};
};

TEST_F(Liens, AreMarkedAndReleasedWithTheirHistory)
{
    open("frmUpdate");
    EXPECT_THAT(listed(), ElementsAre("10000001", "245", "24", "1.1"));
    type("{Enter}s{Enter}1/1/2009{Enter}24{Space}1.{Space}");
    keepPicture(active(), "frmUpdate");
    type("{Alt+S}");
    EXPECT_THAT(listed(), ElementsAre("10000001", "245"));

    click("optRelease");
    EXPECT_THAT(listed(), ElementsAre("24", "1.1"));
    fill("dtpLeanDate", "9/7/2010{Enter}{Down}{Space}{Alt+S}");
    EXPECT_THAT(
        select("SELECT LEAN_MARK, BANK_NAME, LEAN_DATE FROM GOODS_DEPOSIT WHERE DEPOSIT_ID IN (1, 3)"),
        ElementsAre("UNLOCK|STATE BANK|2010-04-01", "LOCK|STATE BANK|2010-04-01"));
    EXPECT_THAT(select("SELECT * FROM WHR_LEAN"),
                ElementsAre("1|1|1|24|11|LOCK|2010-04-01|April|April-2010",
                            "2|3|1|1.1|11|LOCK|2010-04-01|April|April-2010",
                            "3|1|1|24|11|UNLOCK|2010-07-09|July|July-2010"));
    choose("cboBank", "FARMERS' BANK");
    EXPECT_THAT(listed(), IsEmpty());
    type("{Esc}");
    EXPECT_FALSE(isOpen("frmUpdate"));
}

TEST_F(Liens, ASaveThatIsRefusedOrFailsChangesNothingAndKeepsTheTicks)
{
    db.runScript("CREATE TRIGGER FULL BEFORE INSERT ON WHR_LEAN WHEN NEW.LEAN_ID = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    open("frmUpdate");
    type("{Alt+S}");
    choose("cboBank", "STATE BANK");
    type("{Alt+S}");
    EXPECT_EQ(logText(), "");
    fill("dtpLeanDate", "18{Enter}{Down}{Space}{Down}{Space}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre(" Choice is Must ", "WHR selection needed", "disk full"));
    EXPECT_THAT(logText(), Says("disk full"));
    EXPECT_EQ(count("WHR_LEAN") + count("GOODS_DEPOSIT WHERE LEAN_MARK = 'LOCK'"), 0);

    open("frmCityMaster");
    open("frmUpdate");
    EXPECT_THAT(get<TickRowList>("lstWHR")->ticked("DEPOSIT_ID"), ElementsAre(4, 2));
}

TEST_F(Liens, OnlyTheHoldingBankReleasesEvenWhenRenamed)
{
    liens.save({LienAction::Mark, farmersBank, today, {1}});
    liens.save({LienAction::Release, farmersBank, today, {1}});
    liens.save({LienAction::Mark, stateBank, today, {1}});
    db.run("UPDATE BANK_MASTER SET BANK_NAME = 'NATIONAL BANK' WHERE BNO = ?", stateBank);
    db.run("UPDATE GOODS_DEPOSIT SET LEAN_MARK = 'LOCK', BANK_NAME = 'National Bank' WHERE DEPOSIT_ID = 2");

    EXPECT_THAT(numbers(liens.candidates(LienAction::Release, stateBank)), ElementsAre("245", "24"));
    EXPECT_THROW(liens.save({LienAction::Release, farmersBank, today, {1}}), Refusal);
    EXPECT_THROW(liens.save({LienAction::Mark, farmersBank, today, {3, 1}}), Refusal);
    EXPECT_EQ(count("WHR_LEAN"), 3);
}

TEST_F(Liens, APledgedWhrIsDeliveredOnlyAfterItsRelease)
{
    liens.save({LienAction::Mark, stateBank, today, {2}});
    open("frmGoodsExit");
    prompts.enter("245");
    type("{Alt+A}");
    EXPECT_THAT(prompts.texts(), ElementsAre("WHR is LEAN MARKED..."));

    liens.save({LienAction::Release, stateBank, today, {2}});
    prompts.enter("245");
    type("{Alt+A}{Alt+S}");
    EXPECT_EQ(count("GOODS_EXIT WHERE RECEIPT_NO = 245"), 1);
}

TEST_F(Liens, TheReportListsWhatIsPledgedNowEvenToARenamedBank)
{
    liens.save({LienAction::Mark, stateBank, today, {1, 2}});
    liens.save({LienAction::Mark, farmersBank, today, {3, 4}});
    liens.save({LienAction::Release, stateBank, today, {2}});
    db.run("UPDATE BANK_MASTER SET BANK_NAME = 'RURAL BANK' WHERE BNO = ?", farmersBank);
    open("rptLeanMark");
    EXPECT_THAT(reported(), ElementsAre("10000001", "24", "1.1"));
    EXPECT_THAT(printedText(active()), Says("Total | 3,37,500.00"));
    EXPECT_FALSE(enabled("cboNumber"));

    click("chkAll");
    click("cmdShow");
    EXPECT_THAT(reported(), IsEmpty());
    active().moveTo(get<Control>("cboNumber"));
    click("cmdShow");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    choose("cboNumber", "RURAL BANK");
    click("cmdShow");
    EXPECT_THAT(reported(), ElementsAre("1.1", "10000001"));
    keepPicture(active(), "rptLeanMark");
}

} // namespace
} // namespace zovrek
