#include "masters/party_store.h"
#include "masters/ui/master_window.h"
#include "masters/ui/master_windows.h"

namespace zovrek {

namespace {

const QStringList places{"Village", "Tahseel", "City"};

MasterField placeField(const char* label, const QString& place, const NamedTable& table)
{
    return {red(label), "cbo" + place, table.keyColumn,
            ListField{.style = ListField::TypeAhead,
                      .source = table,
                      .sideList = "lst" + place,
                      .proposesFirst = true}};
}

ListField oneOf(std::initializer_list<const char*> texts)
{
    return {.fixed = fixedEntries(texts), .proposesFirst = true};
}

MasterKind partyMaster()
{
    const NumberField interest{.onLeave = nullptr};
    return {.window = "frmPartyMaster",
            .caption = "Details of Party...",
            .twips = {12300, 6870},
            .store = storeOf<PartyStore>(),
            .arrangement = MasterKind::EntryAtLeft,
            .frames = framesCaptioned("Details...", "Search Name..."),
            .list = "cboParty",
            .listShowsFocus = false,
            .fields = {{{red("Party Name :"), "txtPartyName", "PARTY_NAME", TextField{upperName},
                         messages::pleaseEnter("Party Name", "Party Master")}},
                       {{"Father/Husband :", "txtFatherName", "FATHER_NAME", TextField{upperName}}},
                       {placeField("Village :", "Village", lookups::villages)},
                       {placeField("Tahseel :", "Tahseel", lookups::tahseels)},
                       {placeField("Dist./City :", "City", lookups::cities)},
                       {{red("Party Code :"), "txtPartyCode", "PARTY_CODE", NumberField{.filter = nullptr}}},
                       {{"Phone Number :", "txtphone", "PHONE_NO", TextField{}}},
                       {{"Address (1) :", "txtaddress1", "ADDRESS1",
                         TextField{.onLeave = properName, .lines = 2}}},
                       {{"Farm/Plot No :", "txtFarmNo", "FARM_NUMBER", TextField{}},
                        {"Rakba :", "txtRakba", "RAKBA", TextField{}}},
                       {{"Status :", "cboStatus", "STATUS", oneOf({"Active", "Inactive"})},
                        {"", "cboGroup", "GROUP",
                         oneOf({"Average", "Businessman", "Farmer", "Fast", "Other", "Slow", "Trader"})},
                        {"", "cboRentType", "RENT_TYPE", oneOf({"Quantity", "Weight"})}},
                       {{"Int :", "txtInt1", "INT1", interest},
                        {"", "txtInt2", "INT2", interest},
                        {"", "txtInt3", "INT3", interest}},
                       {{"Remark :", "txtRemark", "REMARK", TextField{.onLeave = nullptr}}}},
            .texts = loggedTexts("Party"),
            .help = quickHelp({"Use this option to manage the list of your WHR Parties/farmers...",
                               redFieldsHint(), "Party Code is auto generated but can be changed mannualy",
                               "If you do not want to transect with party then make his Status='Inactive'"})};
}

class PartyMaster : public MasterWindow {
public:
    explicit PartyMaster(UiContext& context) : MasterWindow(context, partyMaster())
    {
        txtPartyName->warn = [this] {
            return check(!AddMode() || !parties_.hasName(txtPartyName->text()), messages::duplicate("Name"));
        };
        txtPartyCode->warn = [this] {
            return check(!AddMode() || !parties_.hasCode(txtPartyCode->number()),
                         messages::duplicate("Code"));
        };
        txtPartyCode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (const QString& place : places)
            linkPlaceMaster(place);
        addSignatures();
    }

private:
    void Form_Load() override
    {
        MasterWindow::Form_Load();
        for (QLabel* text : findChildren<QLabel*>())
            setBold(text);
    }

    void Form_Activate() override
    {
        for (const QString& place : OpenedPlaceMaster.isEmpty() ? places : QStringList{OpenedPlaceMaster})
            placeBox(place).refill();
        if (!OpenedPlaceMaster.isEmpty())
            focus(placeBox(OpenedPlaceMaster).control);
    }

    void clearEntry() override { OpenedPlaceMaster.clear(); }

    void startAdd() override
    {
        MasterWindow::startAdd();
        txtPartyCode->setNumber(parties_.nextCode());
    }

    const BoundField& placeBox(const QString& place) const { return field("cbo" + place); }

    void linkPlaceMaster(const QString& place)
    {
        const auto openMaster = [this, place] {
            OpenedPlaceMaster = place;
            context.windows.open("frm" + place + "Master");
        };
        placeBox(place).control->keys[Qt::Key_F2] = [this, place, openMaster] {
            if (ask({"Do you want to Add New " + place + "!!!"}))
                openMaster();
        };
        auto* button = sized(make<Button>("cmdAdd" + place, "New", openMaster), 4);
        // It is wanted just when the box holds a name that is not in the list yet.
        button->causesValidation = false;
        additions_.beforeLabel["cbo" + place] = button;
    }

    // The signatures are only there to be looked at; they are not stored.
    void addSignatures()
    {
        const QSize size{180, 62};
        auto* first = new PictureBox{"Image1", size};
        auto* second = new PictureBox{"Image2", size};
        QLayout* buttons =
            column({signatureButton("CmdSign1", "1", first), signatureButton("cmdSign2", "2", second)});
        auto* fraPhoto = new QWidget;
        fraPhoto->setObjectName("fraPhoto");
        fraPhoto->setLayout(row({first, grow(buttons), second}));
        fraPhoto->layout()->setContentsMargins(4, 4, 4, 4);
        setBackground(fraPhoto, {128, 128, 255});
        additions_.belowFields = {fraPhoto};
    }

    Button* signatureButton(const QString& name, const QString& number, PictureBox* preview)
    {
        return make<Button>(name, "Sig &" + number, [this, number, preview] {
            if (!ask({"Do you want to add Signature " + number}))
                return;
            if (const std::optional<PictureFile> picture = choosePicture(context.prompts))
                preview->ShowPhoto(picture->bytes);
        });
    }

    PartyStore parties_{context};
    // The place whose master was last opened from this entry.
    QString OpenedPlaceMaster;
    TextBox* txtPartyName = box<TextBox>("txtPartyName");
    TextBox* txtPartyCode = box<TextBox>("txtPartyCode");
};

} // namespace

void addPartyMaster(Windows& windows)
{
    windows.add<PartyMaster>("frmPartyMaster");
}

} // namespace zovrek
