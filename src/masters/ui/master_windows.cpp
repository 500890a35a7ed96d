#include "masters/ui/master_windows.h"

#include "masters/account_stores.h"
#include "masters/medicine_store.h"
#include "masters/ui/master_window.h"

namespace zovrek {

namespace {

using messages::pleaseEnter;

const TextField capitals{upperName};
const ListField unitBox{.style = ListField::TypeAhead, .source = lookups::units, .sideList = "lstUnit"};
// Up from the first unit leaves none highlighted, and Enter then empties the box.
const ListField medicineUnitBox{.style = ListField::TypeAhead,
                                .source = lookups::units,
                                .sideList = "lstUnit",
                                .upFromFirstLeavesNone = true};

MasterKind placeMaster(const QString& place, const QString& places, const NamedTable& table)
{
    return {.window = "frm" + place + "Master",
            .caption = place + " Master...",
            .twips = {5790, 4710},
            .store = storeOf(table),
            .frames = {.existingGround = {180, 180, 180}},
            .list = "cbo" + place,
            .listShowsFocus = false,
            .fields = {{{QString(place + " Name :"), "txt" + place + "Name", table.nameColumn,
                         TextField{properName}, pleaseEnter(place + " Name", place + " Master")}}},
            .texts = loggedTexts(place),
            .help = quickHelp({"Use this option to manage the list of all " + places +
                               ", your Parties/farmers come from..."},
                              NewButtonHint::Without)};
}

MasterKind unitMaster()
{
    return {.window = "frmUnitMaster",
            .caption = "Unit Master...",
            .twips = {5775, 5625},
            .store = storeOf(lookups::units),
            .frames = framesCaptioned("Entry...", "Units..."),
            .list = "cboUNITName",
            .fields = {{{"Unit Name :", "txtUNITName", "UNIT_NAME", capitals, pleaseEnter("UNIT Name")}}},
            .texts = {deleteQuestion("UNIT")},
            .help = quickHelp({"Use this option to manage the Units of Warehouse Commodities..."})};
}

MasterKind gradeMaster()
{
    return {.window = "frmGradeMaster",
            .caption = "Details of Grades...",
            .twips = {5790, 4560},
            .store = storeOf(lookups::grades),
            .frames = framesCaptioned("Grade Entry...", "List..."),
            .list = "cboGradeName",
            .fields = {{{"Name :", "txtGradeName", "GRADE_NAME", capitals, pleaseEnter("GRADE Name")}}},
            .texts = {deleteQuestion("GRADE")},
            .help = quickHelp({"Use this option to manage the Gradings of Warehouse Commodities..."})};
}

MasterKind godownMaster()
{
    return {.window = "frmGodownMaster",
            .caption = "Details of Godowns...",
            .twips = {5790, 4560},
            .store = storeOf(lookups::godowns),
            .frames = framesCaptioned("Godown Entry...", "List..."),
            .list = "cboGodownName",
            .fields = {{{"Name :", "txtGodownName", "GODOWN_NAME", capitals, pleaseEnter("Godown Name")}}},
            .texts = {deleteQuestion("GODOWN")},
            .help = quickHelp({"Use this option to manage the list of Godowns in your Warehouse..."})};
}

MasterKind stackMaster()
{
    return {.window = "frmStackMaster",
            .caption = "Details of Stacks...",
            .twips = {5790, 4905},
            .store = storeOf(lookups::stacks),
            .frames = framesCaptioned("Stack Entry...", "List..."),
            .list = "cboStackName",
            .fields = {{{"Name :", "txtStackName", "STACK_NAME", capitals, pleaseEnter("Stack Name")}},
                       {{"Under Godown :", "cboGodown", "GODOWN_ID",
                         ListField{.source = lookups::godowns, .proposesFirst = true}}}},
            .texts = {deleteQuestion("Stack")},
            .help =
                quickHelp({"Use this option to manage the list of Stacks in Godowns of your Warehouse..."})};
}

MasterKind itemMaster()
{
    return {.window = "frmItemMaster",
            .caption = "Details of Items...",
            .twips = {5775, 5280},
            .store = storeOf(lookups::items),
            .frames = framesCaptioned("Item Entry...", "List..."),
            .list = "cboItemName",
            .fields = {{{red("Name :"), "txtItemName", "ITEM_NAME", capitals, pleaseEnter("Item Name")}},
                       {{red("Unit :"), "cboUnit", "UNIT_ID", unitBox}},
                       {{"Rate :", "txtRate", "ITEM_RATE", NumberField{}},
                        {"Rent :", "txtRent", "IR1", NumberField{}}}},
            .texts = {deleteQuestion("Item")},
            .help =
                quickHelp({"Use this option to manage the list of Ware House Items...", redFieldsHint()})};
}

MasterKind medicineMaster()
{
    return {.window = "frmMedicineMaster",
            .caption = "Details of Medicines...",
            .twips = {5775, 5280},
            .store = storeOf<MedicineStore>(),
            .frames = framesCaptioned("Entry...", "List..."),
            .list = "cboItemName",
            .fields = {{{"Name :", "txtItemName", "MEDICINE_NAME", capitals, pleaseEnter("Medicine Name")}},
                       {{"Unit :", "cboUnit", "UNIT_ID", medicineUnitBox}},
                       {{"Rate :", "txtRate", "MEDICINE_RATE", NumberField{}}}},
            .texts = {deleteQuestion("Item")},
            .help = quickHelp({"Use this option to manage the list of Medicine..."})};
}

MasterKind bankMaster()
{
    const QString padding(27, ' ');
    return {.window = "frmBankMaster",
            .caption = "Bank Master...",
            .twips = {10200, 4470},
            .store = storeOf<BankStore>(),
            .arrangement = MasterKind::EntryAtLeft,
            .frames = {{"fraEntry", "Bank Entry..."},
                       {"fraExisting", "List of Banks..."},
                       {"fratoolbar", "Actions..."}},
            .list = "cboBank",
            .fields = {{{"Bank ID :", "txtBankID", "BANK_ID", NumberField{.filter = nullptr, .maxLength = 4}},
                        {"Opening Bal :", "txtOpeningBalance", "OPENING", NumberField{trimBlanks}}},
                       {{"Name :", "txtBank", "BANK_NAME", capitals, pleaseEnter("Bank Name")}},
                       {{"A/C No. :", "txtAccount", "ACCOUNT_NO", TextField{}, pleaseEnter("Bank Account")}},
                       {{"Address :", "txtAddress", "ADDRESS", TextField{.lines = 3}}},
                       {{"Phone :", "txtPhone_no", "PHONE_NO", TextField{.lines = 1}}},
                       {{"Others :", "txtDetail", "OTHER_DETAIL", TextField{.lines = 1}}}},
            .texts = {.deleteQuestion = deleteQuestion("Bank"),
                      .saveError = {"Error Prompt=", true},
                      .log = LogFile::General},
            .help = quickHelp({"Use this option to manage the list of Banks...",
                               "These banks are not related to your accounts..." + padding +
                                   "\nThese banks will be used only to lean mark WHRs..." + padding},
                              NewButtonHint::Without),
            .helpOpening = HelpImage::SingleClick};
}

} // namespace

void addMasterWindows(Windows& windows)
{
    for (const MasterKind& kind :
         {placeMaster("Village", "Villages", lookups::villages),
          placeMaster("Tahseel", "Tahseel(s)", lookups::tahseels),
          placeMaster("City", "Cities", lookups::cities), unitMaster(), gradeMaster(), godownMaster(),
          stackMaster(), itemMaster(), medicineMaster(), bankMaster()})
        windows.add<MasterWindow>(kind.window, kind);
    addPartyMaster(windows);
    addSupplierMaster(windows);
    addAccountMasters(windows);
}

} // namespace zovrek
