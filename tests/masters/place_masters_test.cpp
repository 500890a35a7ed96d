#include "support/window_test.h"

namespace zovrek {
namespace {

using testing::ElementsAre;

using PlaceMasters = WindowTest;

TEST_F(PlaceMasters, AddEditAndDeleteByKeys)
{
    open("frmVillageMaster");
    EXPECT_EQ(focused(), "cmdadd");
    type("{Enter}  ram nagar-KHURD {Enter}{Enter}");
    type("{Alt+A}बड़ा गाँव{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM VILLAGE_MASTER"), ElementsAre("1|Ram Nagar-khurd", "2|बड़ा गाँव"));
    EXPECT_FALSE(enabled("cmdedit"));

    fill("cboVillage", "ra{Down}");
    EXPECT_EQ(text("txtVillageName"), "Ram Nagar-khurd");
    keepPicture(active(), "frmVillageMaster");
    type("{Alt+E}d'souza wadi{Alt+S}");
    EXPECT_THAT(select("SELECT * FROM VILLAGE_MASTER WHERE VILLAGE_ID = 1"), ElementsAre("1|D'souza Wadi"));

    choose("cboVillage", "D'souza Wadi");
    prompts.answer("Are you sure to Delete this Village", true);
    click("cmddelete");
    EXPECT_EQ(count("VILLAGE_MASTER"), 1);
    type("{Esc}");
    EXPECT_FALSE(isOpen("frmVillageMaster"));
}

TEST_F(PlaceMasters, ABlankNameIsRefusedButCanBeCancelled)
{
    open("frmCityMaster");
    type("{Enter}  {Alt+S}");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(Message{"Please Enter City Name", "City Master", Icon::Exclamation}));
    EXPECT_EQ(focused(), "txtCityName");
    click("cmdclose");
    EXPECT_EQ(text("cmdadd"), "&Add");
    EXPECT_EQ(count("CITY_MASTER"), 0);
}

TEST_F(PlaceMasters, APlaceInUseStaysAndTheRefusalIsLogged)
{
    addMasters();
    open("frmVillageMaster");
    choose("cboVillage", "Ram Nagar");
    prompts.answer("Delete this Village", true);
    click("cmddelete");
    EXPECT_THAT(prompts.messages(), ElementsAre(Message{"Shared Information Must not be Deleted",
                                                        "Error Prompt=19", Icon::Critical}));
    EXPECT_EQ(count("VILLAGE_MASTER"), 1);
    EXPECT_EQ(logText(),
              " Error Prompt= 19-FOREIGN KEY constraint failed-18-Jun-2010-02:15:09 PM-Village Master...\r\n"
              " ============ \r\n");
}

} // namespace
} // namespace zovrek
