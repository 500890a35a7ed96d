#include "fumigation/fumigation_store.h"
#include "fumigation/medicine_fixture.h"

#include <QDir>

namespace zovrek {
namespace {

using testing::ElementsAre;

using GeneralFumigations = MedicineTest;

TEST_F(GeneralFumigations, TheGodownsStacksFallDueAfterTheInterval)
{
    db.run("UPDATE ZOVREK_SETUP SET NEXT_FUMIGATION = 6");
    open("frmGeneralFumigation");
    type("{Enter}31/8/2010{Enter} gopal{Enter}{Down}{Enter}{Enter}");
    EXPECT_THAT(cells("vsGodown", {0, 3, 4}), ElementsAre("1|G1 - S1|28/Feb/2011", "2|G1 - S2|28/Feb/2011"));
    prompts.answer("Invalid Selection!!", true);
    type("{Enter}al{Enter}{Enter}0{Enter}{Enter}{Enter}");
    insert("{Enter}{Enter}8.4{Enter}{Enter}{Enter}", false);
    type("{Enter}10{Enter}{Enter}monsoon");
    keepPicture(active(), "frmGeneralFumigation");
    type("{Enter}{Enter}");

    EXPECT_THAT(select("SELECT * FROM GENERAL_FUMIGATION"),
                ElementsAre("1|1|FG-1|2010-08-31|GOPAL|105|10|116|MONSOON|0"));
    EXPECT_THAT(select("SELECT * FROM GENERAL_FUMIGATION_STACK"),
                ElementsAre("1|1|FG-1|1|2010-08-31|1|1|2011-02-28|2010-08-31|0",
                            "2|1|FG-1|1|2010-08-31|1|2|2011-02-28|2010-08-31|0"));
    EXPECT_THAT(select("SELECT * FROM GENERAL_FUMIGATION_MED"),
                ElementsAre("1|1|FG-1|1|2010-08-31|1|8.4|12.5|NULL|105|0"));
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);
}

TEST_F(GeneralFumigations, AnEditKeepsTheNumbersAndAStackThatHasMoved)
{
    GeneralFumigationStore store{context};
    const QDate day{2009, 5, 1};
    for (int slip = 1; slip <= 10; ++slip)
        store.save({}, {{day}, store.stacksDue(1, day), {{{2}, 4, 200}}});
    db.run("UPDATE STACK_MASTER SET GODOWN_ID = 2 WHERE STACK_ID = 2");
    open("frmGeneralFumigation");
    fill("cboChallanID", "");
    type("{Tab}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Invalid Selection..."));
    type("{Down}");
    EXPECT_EQ(text("cboChallanID"), "FG-9");

    click("cmdedit");
    prompts.answer("Invalid Selection!!", false);
    click("cmdInsert");
    deleteLine("vsMedicine", 0);
    EXPECT_THAT(cells("vsMedicine", {2}), ElementsAre(""));
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT GEN_CODE, GEN_DATE, GP_NET FROM GENERAL_FUMIGATION WHERE GEN_ID = 9"),
                ElementsAre("FG-9|2009-05-01|0"));
    EXPECT_THAT(
        select("SELECT GEN_CODE, GODOWN_ID, STACK_ID, NEXT_FUMIGATION_DATE FROM GENERAL_FUMIGATION_STACK"
               " WHERE GEN_ID = 9"),
        ElementsAre("FG-9|1|1|2009-05-01", "FG-9|1|2|2009-05-01"));
    EXPECT_EQ(count("GENERAL_FUMIGATION_MED"), 9);

    choose("cboChallanID", "FG-10");
    prompts.answer("Are you sure to Delete this Challan", true);
    click("cmddelete");
    EXPECT_EQ(count("GENERAL_FUMIGATION_MED"), 8);
    EXPECT_EQ(count("GENERAL_FUMIGATION_STACK"), 18);
}

class PartyFumigations : public MedicineTest {
protected:
    Id fumigate(Id party) { return store.save({}, {{{2010, 6, 1}}, {party}, {}, {{{{2}, 4, 200}, {1, 2}}}}); }
    qsizetype printed() { return QDir{platform.folders().prints()}.entryList(QDir::Files).size(); }

    PartyFumigationStore store{context};
};

TEST_F(PartyFumigations, AreBilledListedAndPrintedButNotPosted)
{
    open("frmGatePass");
    type("{Enter}{Enter}{Enter}");
    keepPicture(active(), "frmGatePass-list");
    type("{Tab}");
    EXPECT_EQ(focused(), "txtRequestrdBy");
    EXPECT_TRUE(get("lstName")->isVisible());
    type("{Shift+Tab}{Enter}{Enter}gopal{Enter}wheat{Enter}");
    EXPECT_FALSE(get("lstName")->isVisible());
    prompts.answer("Invalid Selection!!", true);
    type("al{Enter}{Enter}10{Enter}{Enter}5{Alt+I}");
    insert("{Tab}{Enter}{Enter}{Enter}{Down}{Enter}{Down}{Down}{Enter}b1{Enter}{Enter}", true);
    insert("br{Enter}{Enter}4{Alt+I}", false);
    EXPECT_EQ(text("txtBillTotal"), "931.25");
    type("{Enter}31.25{Enter}10{Enter}4.5{Enter}");
    keepPicture(active(), "frmGatePass");
    type("{Enter}{Enter}");

    EXPECT_THAT(
        select("SELECT GATE_PASS_CODE, GATE_PASS_DATE, PARTY_ID, GP_TOTAL, GP_DISC, GP_ST, GP_VAT, GP_NET,"
               " FUMIGATION_BY, REMARK FROM GATE_PASS"),
        ElementsAre("FP-1|2010-06-18|1|931.25|31.25|10|4.5|1031|GOPAL|WHEAT"));
    EXPECT_THAT(
        select("SELECT SLIP_NO, GATE_PASS_CODE, PARTY_ID, MEDICINE_ID, GODOWN_ID, STACK_ID, BLOCK, ISSUED,"
               " RATE, VAT_PER, AMOUNT FROM GATE_PASS_DETAIL"),
        ElementsAre("1|FP-1|1|1|1|2|B1|10|12.5|5|131.25", "1|FP-1|1|2|1|2||4|200|0|800"));
    EXPECT_THAT(get<ListControl>("cboChallanID")->entries(), ElementsAre(ListEntry{1, "FP-1 - RAM LAL"}));
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(count("TRANSECTION_MASTER"), 0);

    const Report slip{
        "dsrIssue", builtInLayout("dsrIssue"), store.slipRows(1), {{"txtFirmName", "SHRI RAM"}}};
    keepPages(slip, "dsrIssue");
    EXPECT_EQ(slip.pageCount(), 1);
    for (const char* part : {"1 | ALUMINIUM PHOSPHIDE | 10 | TABLET | 12.50 | 5 | 131.25", "Total | 931.25",
                             "ST @ 10 % | 90.00", "VAT @ 4.5 % | 40.50", "1,031.00"})
        EXPECT_THAT(slip.pageText(0), Says(part));

    click("cmdPrint");
    EXPECT_THAT(prompts.texts(), ElementsAre("No SLIP Selected for Printing"));
    fill("cboChallanID", "{F5}");
    EXPECT_THAT(prompts.texts(), ElementsAre("No CHALLAN Selected for Printing"));
    type("{Down}{F5}");
    EXPECT_EQ(printed(), 2);
}

TEST_F(PartyFumigations, AnEditKeepsAnInactivePartyAndAStackThatHasMoved)
{
    fumigate(1);
    fumigate(2);
    db.runScript("UPDATE PARTY_MASTER SET STATUS = 'Inactive' WHERE PARTY_ID = 2;"
                 "UPDATE STACK_MASTER SET GODOWN_ID = 2 WHERE STACK_ID = 2");
    open("frmGatePass");
    choose("cboChallanID", "FP-1 - RAM LAL");
    choose("cboChallanID", "FP-2 - SHYAM TRADERS");
    click("cmdedit");
    active().moveTo(get<EntryGrid>("vsFlexDetails"));
    type("{Right}{Backspace}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("The quantity or the rate of line 1 is not a number."));
    active().moveTo(get<EntryGrid>("vsFlexDetails"));
    type("5{Alt+S}");
    EXPECT_THAT(select("SELECT SLIP_NO, PARTY_ID, GODOWN_ID, STACK_ID, AMOUNT FROM GATE_PASS_DETAIL"),
                ElementsAre("1|1|1|2|800", "2|2|1|2|1000"));

    choose("cboChallanID", "FP-1 - RAM LAL");
    prompts.answer("Are you sure to Delete this Challan", true);
    click("cmddelete");
    EXPECT_THAT(select("SELECT SLIP_NO, GP_NET FROM GATE_PASS"), ElementsAre("2|1000"));
}

TEST_F(PartyFumigations, ARefusedSaveStaysOnScreenAndAFailedPrintDoesNot)
{
    open("frmGatePass");
    type("{Enter}{Enter}RAM LAL{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::selectParty));
    type("{Enter}{Enter}");
    db.run("DELETE FROM PARTY_MASTER WHERE PARTY_ID = 1");
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Hey!!! This Gate Pass can not be Modified...",
                                                        "Error Prompt19", Icon::Critical}));

    QFile inTheWay{platform.folders().prints()};
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    fill("cboName", "sh{Enter}{Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("The slip is saved, but was not printed.")));
    EXPECT_EQ(text("cmdadd"), "&Add");

    // A slip without lines can be printed too.
    inTheWay.remove();
    choose("cboChallanID", "FP-1 - SHYAM TRADERS");
    click("cmdPrint");
    EXPECT_EQ(printed(), 1);
}

} // namespace
} // namespace zovrek
