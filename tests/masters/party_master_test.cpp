#include "forms/pictures.h"
#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

class PartyMaster : public WindowTest {
protected:
    PartyMaster()
    {
        db.runScript(R"(
            INSERT INTO VILLAGE_MASTER VALUES (1, 'Rampur'), (2, 'Amla'), (3, 'Rampur'), (4, 'Sironj');
            INSERT INTO TAHSEEL_MASTER VALUES (1, 'Basoda');
            INSERT INTO CITY_MASTER VALUES (1, 'Vidisha');)");
        open("frmPartyMaster");
    }

    QStringList villages() { return select("SELECT VILLAGE_ID FROM PARTY_MASTER ORDER BY PARTY_ID"); }
};

TEST_F(PartyMaster, AddProposesDefaultsAndStoresTidyFields)
{
    type("{Alt+A} ram lal {Enter}mohan lal{Enter}ra");
    keepPicture(active(), "frmPartyMaster");
    type("{Enter}{Enter}{Enter}{Enter} 98260 {Enter} main road, near tank{Enter}12/4{Enter}2.5 ha{Enter}"
         "{Enter}{Enter}{Enter}1x3.75{Enter}{Enter}2{Enter} old {Alt+S}");
    EXPECT_THAT(
        select("SELECT PARTY_ID, PARTY_CODE, PARTY_NAME, FATHER_NAME, VILLAGE_ID, TAHSEEL_ID, CITY_ID,"
               " PHONE_NO, ADDRESS1, ADDRESS2, FARM_NUMBER, RAKBA, STATUS, \"GROUP\", RENT_TYPE, INT1,"
               " INT2, INT3, REMARK FROM PARTY_MASTER"),
        ElementsAre("1|1|RAM LAL|MOHAN LAL|1|1|1|98260|Main Road, Near Tank\n||12/4|2.5 ha|Active|"
                    "Average|Quantity|13.75|0|2|old"));

    type("{Alt+A}d'souza");
    fill("txtPartyCode", "12.4abc{Alt+S}");
    type("{Alt+A}राम लाल{Alt+S}");
    fill("cboParty", "d'{Enter}");
    EXPECT_EQ(text("txtPartyCode"), "12");
    fill("cboParty", "राम{Enter}");
    EXPECT_EQ(text("txtPartyCode"), "13");
    keepPicture(active(), "frmPartyMaster-browse");
}

TEST_F(PartyMaster, DuplicatesOnlyWarnAndOnlyWhileAdding)
{
    type("{Alt+A}d'souza{Alt+S}{Alt+A} D'souza {Enter}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::duplicate("Name")));
    EXPECT_EQ(focused(), "txtPartyName");
    type("other");
    fill("txtPartyCode", "1{Enter}");
    EXPECT_EQ(focused(), "txtPartyCode");
    type("{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("Duplicate Code...", "Duplicate Code..."));

    choose("cboParty", "OTHER");
    type("{Alt+E}d'souza{Enter}{Alt+S}");
    EXPECT_THAT(select("SELECT PARTY_CODE, PARTY_NAME FROM PARTY_MASTER"),
                ElementsAre("1|D'SOUZA", "1|D'SOUZA"));
}

TEST_F(PartyMaster, EnterKeepsThePartysOwnVillageAmongNamesakes)
{
    type("{Alt+A}a{Enter}{Enter}ra{Down}{Enter}{Alt+S}");
    type("{Alt+A}b{Enter}{Enter}s{Enter}{Alt+S}");
    choose("cboParty", "A");
    type("{Alt+E}{Enter}{Enter}{Enter}{Enter}{Enter}{Alt+S}");
    EXPECT_THAT(villages(), ElementsAre("3", "4"));
}

TEST_F(PartyMaster, AVillageTypedWithoutEnterMustBeOneOfTheList)
{
    type("{Alt+A}a{Enter}{Enter}sir{Tab}");
    EXPECT_EQ(focused(), "cboVillage");
    type("{Alt+S}");
    EXPECT_THAT(prompts.messages(), ElementsAre(messages::choiceIsMust, messages::choiceIsMust));
    type("SIRONJ{Alt+S}");
    EXPECT_THAT(villages(), ElementsAre("4"));
}

TEST_F(PartyMaster, APlaceIsAddedInTheMiddleOfAnEntry)
{
    type("{Alt+A}a");
    prompts.answer("Do you want to Add New City!!!", true);
    fill("cboCity", "bhopal{F2}");
    type("{Alt+A}bhopal{Alt+S}{Esc}");
    EXPECT_EQ(focused(), "cboCity");
    EXPECT_EQ(text("cboCity"), "");
    EXPECT_EQ(text("cboVillage"), "Amla");
    type("b{Enter}");

    fill("cboVillage", "new");
    click("cmdAddVillage");
    type("{Alt+A}newri{Alt+S}{Esc}");
    type("n{Enter}{Alt+S}");
    EXPECT_THAT(select("SELECT VILLAGE_ID, CITY_ID FROM PARTY_MASTER"), ElementsAre("5|2"));

    // After any other window all three lists are read again.
    type("{Alt+A}");
    open("frmTahseelMaster");
    type("{Alt+A}kurwai{Alt+S}{Esc}");
    EXPECT_EQ(get<ListControl>("cboTahseel")->entryCount(), 2);
    EXPECT_EQ(text("cboVillage"), "");
}

TEST_F(PartyMaster, AVillageDeletedMeanwhileIsRefusedInPlainWords)
{
    type("{Alt+A}a");
    db.run("DELETE FROM VILLAGE_MASTER WHERE VILLAGE_NAME = 'Amla'");
    type("{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre("The record is no longer in the database."));
    EXPECT_EQ(count("PARTY_MASTER"), 0);
}

TEST_F(PartyMaster, ASignatureIsOnlyShownAndMustBeAPicture)
{
    const QString path = platform.folders().data + "/sign.bmp";
    glyph(Glyph::Party).pixmap(64).save(path);
    type("{Alt+A}a");
    prompts.answer("Do you want to add Signature 1", true);
    prompts.pickFile(path);
    type("{Alt+1}");
    prompts.answer("Do you want to add Signature 2", true);
    prompts.pickFile(SOURCE_FOLDER "/CMakeLists.txt");
    type("{Alt+2}{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("Invalid picture")));
    EXPECT_TRUE(get<PictureBox>("Image1")->hasPicture());
    EXPECT_FALSE(get<PictureBox>("Image2")->hasPicture());
    EXPECT_EQ(count("PARTY_MASTER WHERE SIGNATURE1 IS NULL"), 1);
}

} // namespace
} // namespace zovrek
