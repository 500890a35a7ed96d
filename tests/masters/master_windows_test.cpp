#include "forms/pictures.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class MasterWindows : public WindowTest {
protected:
    void deleteShown(const QString& record)
    {
        prompts.answer("Are you sure to Delete this " + record, true);
        click("cmddelete");
    }
};

TEST_F(MasterWindows, OnAFreshDatabaseEachOpensFitsAndRefusesAnEmptyEntry)
{
    const struct {
        QString window, caption, refusal, title;
    } masters[] = {
        {"frmVillageMaster", "Village Master...", "Please Enter Village Name", "Village Master"},
        {"frmTahseelMaster", "Tahseel Master...", "Please Enter Tahseel Name", "Tahseel Master"},
        {"frmCityMaster", "City Master...", "Please Enter City Name", "City Master"},
        {"frmUnitMaster", "Unit Master...", "Please Enter UNIT Name", "SYS Error 1005"},
        {"frmGradeMaster", "Details of Grades...", "Please Enter GRADE Name", "SYS Error 1005"},
        {"frmGodownMaster", "Details of Godowns...", "Please Enter Godown Name", "SYS Error 1005"},
        {"frmStackMaster", "Details of Stacks...", "Please Enter Stack Name", "SYS Error 1005"},
        {"frmItemMaster", "Details of Items...", "Please Enter Item Name", "SYS Error 1005"},
        {"frmMedicineMaster", "Details of Medicines...", "Please Enter Medicine Name", "SYS Error 1005"},
        {"frmBankMaster", "Bank Master...", "Please Enter Bank Name", "SYS Error 1005"},
        {"frmPartyMaster", "Details of Party...", "Please Enter Party Name", "Party Master"},
        {"frmSupplierMaster", "Supplier Master...", " Choice is Must ", "SYS Error 1002"},
        {"frmGroupMaster", "Group Master...", "Please Select Under Group", "Group Master"},
        {"frmLedgerMaster", "Ledger Master...", "Please Enter Ledger Name", "Ledger Master"},
    };
    for (const auto& master : masters) {
        SCOPED_TRACE(master.window.toStdString());
        const Form& form = open(master.window);
        EXPECT_EQ(form.windowTitle(), master.caption);
        EXPECT_LE(form.parentWidget()->height(), 620);
        type("{Alt+A}{Alt+S}");
        EXPECT_THAT(prompts.messages(),
                    ElementsAre(Message{master.refusal, master.title, Icon::Exclamation}));
        keepPicture(active(), "empty-" + master.window);
        type("{Esc}{Esc}");
        EXPECT_FALSE(isOpen(master.window));
    }
}

TEST_F(MasterWindows, WithAnEmptyLookUpTheSaveIsRefusedAtThatList)
{
    for (const auto& [window, list] : {std::pair{"frmStackMaster", "cboGodown"},
                                       {"frmItemMaster", "cboUnit"},
                                       {"frmMedicineMaster", "cboUnit"},
                                       {"frmPartyMaster", "cboVillage"}}) {
        open(window);
        type("{Alt+A}first{Enter}{Enter}{Alt+S}");
        EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust)) << window;
        EXPECT_EQ(focused(), list);
        type("{Esc}{Esc}");
    }
}

TEST_F(MasterWindows, ARecordInUseIsNotDeleted)
{
    addMasters();
    addDeposit(1, 1, {2010, 5, 1}, {{.bags = 10, .weight = 5, .rate = 1000}});
    db.runScript("INSERT INTO MEDICINE_MASTER (MEDICINE_ID, MEDICINE_NAME) VALUES (1, 'NEEM OIL');"
                 "INSERT INTO STN_DETAIL (MEDICINE_ID) VALUES (1)");
    const struct {
        QString window, list, entry, record, title;
    } used[] = {
        {"frmUnitMaster", "cboUNITName", "QUINTAL", "UNIT", "SYS Error 1003"},
        {"frmGradeMaster", "cboGradeName", "A", "GRADE", "SYS Error 1003"},
        {"frmGodownMaster", "cboGodownName", "G1", "GODOWN", "SYS Error 1003"},
        {"frmStackMaster", "cboStackName", "S1", "Stack", "SYS Error 1003"},
        {"frmItemMaster", "cboItemName", "WHEAT", "Item", "SYS Error 1003"},
        {"frmMedicineMaster", "cboItemName", "NEEM OIL", "Item", "SYS Error 1003"},
        {"frmLedgerMaster", "cboLedger", "MEDICINE PURCHASE", "Ledger", "Error Prompt"},
        {"frmPartyMaster", "cboParty", "RAM LAL", "Party", "Error Prompt=19"},
    };
    for (const auto& master : used) {
        SCOPED_TRACE(master.window.toStdString());
        open(master.window);
        choose(master.list, master.entry);
        deleteShown(master.record);
        EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Shared Information Must not be Deleted",
                                                            master.title, Icon::Critical}));
        EXPECT_TRUE(enabled("cmdedit"));
        type("{Esc}");
    }
    // Of these, only the party master keeps a log.
    EXPECT_EQ(logText().count("Error Prompt="), 1);
}

TEST_F(MasterWindows, StacksOfOneNameEachKeepTheirGodown)
{
    addMasters();
    open("frmStackMaster");
    type("{Alt+A} s3 {Enter}{Enter}{Enter}");
    EXPECT_THAT(select("SELECT * FROM STACK_MASTER WHERE STACK_ID > 2"), ElementsAre("3|S3|2", "4|S3|1"));

    fill("cboStackName", "s3{Down}");
    EXPECT_EQ(text("cboGodown"), "G2");
    type("{Down}");
    EXPECT_EQ(text("cboGodown"), "G1");
    // Typing in the list does not change which stack is edited.
    type("s1{Alt+E}{Enter}{Down}{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM STACK_MASTER"), ElementsAre("1|S1|1", "2|S2|1", "3|S3|2", "4|S3|2"));
}

TEST_F(MasterWindows, ItemsAndMedicinesTakeTheirUnitFromTheSideList)
{
    db.run("INSERT INTO UNIT_MASTER VALUES (1, 'QUINTAL'), (2, 'KG'), (3, 'KILOLITRE')");
    open("frmItemMaster");
    type("{Alt+A} soya  bean {Enter}{Enter}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    type("kix");
    EXPECT_TRUE(get("lstUnit")->isVisible());
    keepPicture(active(), "frmItemMaster");
    type("{Enter}-12.50{Enter}{Enter}");
    EXPECT_FALSE(get("lstUnit")->isVisible());
    EXPECT_EQ(text("txtRate"), "12.5");
    type("{Enter}");
    EXPECT_THAT(select("SELECT * FROM ITEM_MASTER"), ElementsAre("1|SOYA  BEAN|12.5|0|3"));

    open("frmMedicineMaster");
    type("{Alt+A} neem oil {Enter}kg{Tab}1:5{Alt+S}");
    const Query medicines = "SELECT MEDICINE_NAME, MEDICINE_RATE, MEDICINE_UNIT, UNIT_ID, MEASUREMENT"
                            " FROM MEDICINE_MASTER";
    EXPECT_THAT(select(medicines), ElementsAre("NEEM OIL|1|KG|2|1"));

    db.run("UPDATE MEDICINE_MASTER SET MEASUREMENT = 2.5");
    choose("cboItemName", "NEEM OIL");
    type("{Alt+E}{Enter}{Down}{Enter}{Alt+S}");
    EXPECT_THAT(select(medicines), ElementsAre("NEEM OIL|1|KILOLITRE|3|2.5"));
}

TEST_F(MasterWindows, UpFromTheFirstUnitLeavesNoneHighlightedInTheMedicineMaster)
{
    db.run("INSERT INTO UNIT_MASTER VALUES (1, 'QUINTAL'), (2, 'KG'), (3, 'KILOLITRE')");
    for (const auto& [window, highlighted, unit, next] :
         {std::tuple{"frmItemMaster", 0, "KG", "txtRate"}, {"frmMedicineMaster", -1, "", "cboUnit"}}) {
        SCOPED_TRACE(window);
        open(window);
        type("{Alt+A}neem{Enter}{Down}{Down}{Up}{Up}");
        const auto* units = get<ListBox>("lstUnit");
        EXPECT_EQ(units->chosenIndex(), highlighted);
        EXPECT_EQ(text("cboUnit"), unit);
        keepPicture(active(), QString(window) + "-up");
        type("{Up}{Enter}");
        EXPECT_EQ(units->chosenIndex(), highlighted) << "a move beyond the end does nothing";
        EXPECT_EQ(focused(), next);
        EXPECT_EQ(prompts.texts(),
                  next == QString("cboUnit") ? QStringList{" Choice is Must "} : QStringList{});
        type("{Esc}");
    }
}

TEST_F(MasterWindows, ABankIsAlsoAnAccount)
{
    const Query account =
        "SELECT LEDGER_ID, GROUP_ID, LEDGER_NAME, LEDGER_OPENING, LEDGER_OPENING_TYPE, ADDRESS,"
        " IT_NO FROM LEDGER_MASTER WHERE LEDGER_ID > 10";
    open("frmBankMaster");
    type("{Alt+A}12ab5{Enter}1500.50{Enter} state bank {Enter}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Please Enter Bank Account"));
    type("30012{Enter}Mandi Road{Enter}07592 1234{Enter}");
    keepPicture(active(), "frmBankMaster");
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM BANK_MASTER"),
                ElementsAre("11|12|1500.5|STATE BANK|30012|Mandi Road\n|07592 1234\n|"));
    EXPECT_THAT(select(account), ElementsAre("11|2|STATE BANK|1500.5|Dr|Mandi Road\n|NULL"));

    db.run(
        "UPDATE LEDGER_MASTER SET GROUP_ID = 19, LEDGER_OPENING = 7, LEDGER_OPENING_TYPE = 'Cr', IT_NO = 'P1'"
        " WHERE LEDGER_ID = 11");
    choose("cboBank", "STATE BANK");
    click("cmdedit");
    fill("txtBank", "sbi{Alt+S}");
    choose("cboBank", "SBI");
    deleteShown("Bank");
    EXPECT_EQ(count("BANK_MASTER"), 0);
    EXPECT_THAT(select(account), ElementsAre("11|2|SBI|1500.5|Dr|Mandi Road\n|P1"));

    click("imgHelp");
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("list of Banks...\n\nThese banks are not related")));
}

TEST_F(MasterWindows, ABankAndItsAccountAreWrittenTogetherOrNotAtAll)
{
    db.runScript(
        "CREATE TEMP TRIGGER FAULT BEFORE INSERT ON BANK_MASTER BEGIN SELECT RAISE(ABORT, 'no room'); END");
    open("frmBankMaster");
    type("{Alt+A}{Enter}{Enter}sbi{Enter}1{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"no room", "Error Prompt=19", Icon::Critical}));
    EXPECT_THAT(logText(), Says("-Bank Master..."));
    EXPECT_EQ(count("LEDGER_MASTER"), 2);

    db.run("DROP TRIGGER FAULT");
    type("{Alt+S}");
    EXPECT_THAT(select("SELECT BNO, BANK_NAME FROM BANK_MASTER"), ElementsAre("11|SBI"));
}

TEST_F(MasterWindows, MainGroupsAreFixedAndANewGroupTakesAfterItsParent)
{
    const Query added = "SELECT GROUP_ID, GROUP_NAME, UNDER_GROUP_ID, DETAILS, EFFECT_ON FROM GROUP_MASTER"
                        " WHERE GROUP_ID > 27";
    open("frmGroupMaster");
    choose("cboGroup", "MISC CHARGES");
    type("{Alt+E}{Alt+D}");
    const Message refusal{"Can't Modify & Delete Main Group", "Group Master", Icon::Exclamation};
    EXPECT_THAT(prompts.messages(), ElementsAre(refusal, refusal));

    type("{Alt+A} a rent {Enter}direct i{Enter}");
    keepPicture(active(), "frmGroupMaster");
    type("{Enter}");
    EXPECT_THAT(select(added), ElementsAre("28|A RENT|8|DIRECT INCOME|CR"));
    EXPECT_EQ(get<ListControl>("cboGroup")->entries().back().id, 28);

    choose("cboGroup", "A RENT");
    type("{Alt+E}{Enter}direct expenses{Alt+S}");
    EXPECT_THAT(select(added), ElementsAre("28|A RENT|9|DIRECT EXPENSES|DR"));

    // It is offered as a parent, even its own, once the window has been opened again.
    type("{Esc}");
    open("frmGroupMaster");
    choose("cboGroup", "A RENT");
    type("{Alt+E}{Enter}a r{Enter}{Enter}");
    EXPECT_THAT(select(added), ElementsAre("28|A RENT|28|A RENT|DR"));
    choose("cboGroup", "A RENT");
    deleteShown("Group");
    EXPECT_EQ(count("GROUP_MASTER"), 27);
}

TEST_F(MasterWindows, ALedgerNeedsAGroupAndKeepsItsSide)
{
    const Query added = "SELECT LEDGER_ID, GROUP_ID, LEDGER_NAME, ADDRESS, IT_NO, ST_NO, LEDGER_OPENING,"
                        " LEDGER_OPENING_TYPE FROM LEDGER_MASTER WHERE LEDGER_ID > 10";
    open("frmLedgerMaster");
    type("{Alt+A} hamali {Enter} Gate 2 {Enter}it1{Enter}{Enter}{Enter}12:30{Alt+S}");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(Message{"Please Select Under Ledger", "Ledger Master", Icon::Exclamation}));
    type("ware{Enter}{Enter}");
    keepPicture(active(), "frmLedgerMaster");
    type("{Enter}{Enter}");
    EXPECT_THAT(select(added), ElementsAre("11|26|HAMALI|Gate 2|it1||12|Cr"));

    choose("cboLedger", "HAMALI");
    click("cmdedit");
    fill("TxtOpeningBal", "5{Enter}{Left}{Enter}{Enter}");
    EXPECT_THAT(select(added), ElementsAre("11|26|HAMALI|Gate 2|it1||5|Dr"));

    choose("cboLedger", "CASH");
    type("{Alt+E}{Alt+D}");
    EXPECT_EQ(text("cmdadd"), "&Add");
}

TEST_F(MasterWindows, ALedgerShowsItsOwnGroupEvenIfThatIsNewerThanTheList)
{
    addLedger("TEA", 10);
    open("frmLedgerMaster");
    choose("cboLedger", "CASH");
    db.run("INSERT INTO GROUP_MASTER (GROUP_ID, GROUP_NAME, UNDER_GROUP_ID) VALUES (28, 'OFFICE', 10)");
    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 28 WHERE LEDGER_ID = 11");
    choose("cboLedger", "TEA");
    type("{Alt+E}{Alt+S}");
    EXPECT_THAT(select("SELECT GROUP_ID FROM LEDGER_MASTER WHERE LEDGER_ID = 11"), ElementsAre("28"));
}

class SupplierMaster : public MasterWindows {
protected:
    SupplierMaster()
    {
        addMasters();
        open("frmSupplierMaster");
    }

    void addSupplier(const QString& name)
    {
        type("{Alt+A}" + name);
        choose("cboTypeSupplier", "GENERAL");
        choose("cboStation", "Vidisha");
        choose("cboStatus", "ACTIVE");
        type("{Alt+S}");
    }
};

TEST_F(SupplierMaster, ASupplierGetsAnAccountAndARegisterRow)
{
    type("{Alt+A} agro chem {Tab}{Tab}{Tab}shop "
         "4{Enter}mandi{Tab}{Tab}{Down}{Tab}t1{Tab}98{Enter}{Tab}{Down}");
    EXPECT_EQ(text("txtsupplier_code"), "11");
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust));
    EXPECT_EQ(focused(), "cboTypeSupplier");
    type("{Down}{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM VENDOR_MASTER"),
                ElementsAre("11|11|1|1|AGRO CHEM|SHOP 4\nMANDI||98|GENERAL|1|T1||YES|NULL|NULL"));
    EXPECT_THAT(select("SELECT * FROM ALL_TRANS"), ElementsAre("1|Suppliers"));
    const Query account =
        "SELECT GROUP_ID, LEDGER_NAME, LEDGER_OPENING FROM LEDGER_MASTER WHERE LEDGER_ID = 11";
    EXPECT_THAT(select(account), ElementsAre("22|AGRO CHEM|NULL"));

    db.run("UPDATE LEDGER_MASTER SET GROUP_ID = 7, LEDGER_OPENING = 40 WHERE LEDGER_ID = 11");
    choose("cboSupplier", "11");
    type("{Alt+E}agro india");
    choose("cboStatus", "INACTIVE");
    type("{Alt+S}");
    EXPECT_THAT(select(account), ElementsAre("22|AGRO INDIA|40"));
    EXPECT_THAT(select("SELECT STATUS, ALL_TRANSECTION FROM VENDOR_MASTER"), ElementsAre("NO|1"));

    open("frmLedgerMaster");
    choose("cboLedger", "AGRO INDIA");
    deleteShown("Ledger");
    EXPECT_THAT(prompts.texts(), ElementsAre("Shared Information Must not be Deleted"));
}

TEST_F(SupplierMaster, TheListGoesByCodeOrNameAndEnterStepsThroughIt)
{
    addSupplier("zinc house");
    addSupplier("agro chem");
    fill("cboSupplier", "{Enter}");
    EXPECT_EQ(text("txtSupplierName"), "ZINC HOUSE");
    type("{Enter}{Enter}");
    EXPECT_EQ(text("txtSupplierName"), "AGRO CHEM");
    click("chkName");
    EXPECT_THAT(get<ListControl>("cboSupplier")->entries(),
                ElementsAre(ListEntry{12, "AGRO CHEM"}, ListEntry{11, "ZINC HOUSE"}));

    db.run("INSERT INTO STN_MASTER (VENDOR_ID) VALUES (12)");
    deleteShown("Supplier");
    EXPECT_THAT(prompts.texts(), ElementsAre("Shared Information Must not be Deleted"));
    EXPECT_THAT(logText("Catcherr.txt"), Says("-Supplier Master..."));
    choose("cboSupplier", "ZINC HOUSE");
    deleteShown("Supplier");
    EXPECT_THAT(select("SELECT VENDOR_ID FROM VENDOR_MASTER"), ElementsAre("12"));
    EXPECT_EQ(count("LEDGER_MASTER WHERE GROUP_ID = 22"), 2);
}

TEST_F(SupplierMaster, APhotoStaysWithItsSupplier)
{
    const QString path = platform.folders().data + "/photo.bmp";
    glyph(Glyph::Party).pixmap(64).save(path);
    addSupplier("agro chem");
    choose("cboSupplier", "11");
    EXPECT_FALSE(enabled("cmdPhoto"));
    click("cmdedit");
    prompts.pickFile(path);
    click("cmdPhoto");
    type("{Alt+S}");

    addSupplier("zinc house");
    choose("cboSupplier", "11");
    type("{Alt+E}{Alt+S}");
    choose("cboSupplier", "11");
    EXPECT_TRUE(get<PictureBox>("Image1")->hasPicture());
    keepPicture(active(), "frmSupplierMaster");
    choose("cboSupplier", "12");
    EXPECT_FALSE(get<PictureBox>("Image1")->hasPicture());
}

} // namespace
} // namespace zovrek
