#include "masters/account_stores.h"
#include "masters/ui/master_window.h"
#include "masters/ui/master_windows.h"

namespace zovrek {

namespace {

MasterKind supplierMaster()
{
    const TextField line{.onLeave = nullptr, .onSave = upperName, .whenNull = " "};
    TextField name = line, memo = line, phone = line;
    name.maxLength = 44;
    memo.lines = 3;
    phone.onLeave = trimBlanks;
    return {
        .window = "frmSupplierMaster",
        .caption = "Supplier Master...",
        .twips = {11100, 6390},
        .store = storeOf<SupplierStore>(),
        .arrangement = MasterKind::EntryAtLeft,
        .frames = framesCaptioned("General Details...", "Search..."),
        .list = "cboSupplier",
        .fields = {{{"Supplier Name :", "txtSupplierName", "VENDOR_NAME", name}},
                   {{"Supplier ID :", "txtsupplier_code", "", line}},
                   {{"Type Supplier :", "cboTypeSupplier", "GROUP_ID",
                     ListField{.source = SupplierStore::types, .checkedAtSave = true}}},
                   {{"Address 1 :", "txtaddress1", "VENDOR_AD1", memo}},
                   {{"Address 2 :", "Txtaddress2", "VENDOR_AD2", memo}},
                   {{"Station :", "cboStation", "CITY_ID", ListField{.source = lookups::cities}}},
                   {{"Tin No. :", "txtTin_no", "TIN_NO", line}},
                   {{"Phone No :", "txtphone", "VENDOR_TL1", phone}},
                   {{"Detail of Supplier :", "textsupplierdetail", "DETAIL", memo}},
                   {{"Status :", "cboStatus", "", ListField{.fixed = fixedEntries({"ACTIVE", "INACTIVE"})}}}},
        .texts = {.deleteQuestion = deleteQuestion("Supplier"),
                  .saveError = {"Error Prompt= ", true},
                  .log = LogFile::Catch},
        .help = quickHelp({"Use this option to manage the list of Suppliers..."}, NewButtonHint::Without)};
}

class SupplierMaster : public MasterWindow {
public:
    explicit SupplierMaster(UiContext& context) : MasterWindow(context, supplierMaster())
    {
        txtsupplier_code->setReadOnly(true);
        setKeysAndColours();
        connect(chkName, &QCheckBox::clicked, this, [this] { attempt([this] { refillList(); }); });
        setTabOrder({cmdadd, cmdedit, cmddelete, cmdclose, chkName});
        additions_.aboveList = {chkName};
        additions_.belowList = {fraPhoto};
    }

private:
    // Unlike in the other masters, Enter moves on from the telephone number only.
    void setKeysAndColours()
    {
        for (const char* name : {"txtSupplierName", "txtsupplier_code", "cboTypeSupplier", "txtTin_no"}) {
            box<Control>(name)->showsFocusColour = false;
            box<Control>(name)->keys[Qt::Key_Return] = [] {};
        }
        for (const char* name : {"cboStation", "cboStatus"})
            box<Control>(name)->keys[Qt::Key_Return] = [] {};
        for (const char* name : {"txtaddress1", "Txtaddress2", "textsupplierdetail"}) {
            auto* memo = box<MemoBox>(name);
            memo->showsFocusColour = false;
            memo->keys[Qt::Key_Return] = [memo] { memo->insertPlainText("\n"); };
        }
        list_->enterStepsDown = true;
    }

    void refillList() override
    {
        list_->FillList(chkName->isChecked() ? suppliers_.list() : suppliers_.listByCode());
    }

    void clearEntry() override
    {
        newPhoto_.reset();
        Image1->clearPicture();
    }

    void modeChanged() override { fraPhoto->setEnabled(mode() != Mode::Browse); }

    void startAdd() override
    {
        MasterWindow::startAdd();
        txtsupplier_code->setNumber(suppliers_.nextCode());
    }

    void showMore(const Row& supplier) override
    {
        txtsupplier_code->setText(supplier["VENDOR_CODE"].textOr(" "));
        cboStatus->chooseText(supplier["STATUS"].text() == "YES" ? "ACTIVE" : "INACTIVE");
        Image1->ShowPhoto(supplier["PHOTO_LEN"].integer() > 0 ? supplier["PHOTO"].bytes() : QByteArray{});
    }

    Columns moreColumns() override
    {
        const Columns status{{"STATUS", cboStatus->chosenText() == "ACTIVE" ? "YES" : "NO"}};
        return newPhoto_ ? status + Columns{{"PHOTO", *newPhoto_}, {"PHOTO_LEN", newPhoto_->size()}} : status;
    }

    void choosePhoto()
    {
        if (const std::optional<PictureFile> picture = choosePicture(context.prompts)) {
            newPhoto_ = picture->bytes;
            Image1->ShowPhoto(picture->bytes);
        }
    }

    SupplierStore suppliers_{context};
    // Chosen during this entry. Without one, the stored photo stays.
    std::optional<QByteArray> newPhoto_;
    TextBox* txtsupplier_code = box<TextBox>("txtsupplier_code");
    DropList* cboStatus = box<DropList>("cboStatus");
    CheckBox* chkName = make<CheckBox>("chkName", "Name/Code wise");
    Button* cmdPhoto = make<Button>("cmdPhoto", "Click to Add Photo", [this] { choosePhoto(); });
    PictureBox* Image1 = new PictureBox{"Image1", {120, 130}};
    QWidget* fraPhoto =
        frame("fraPhoto", "Photo...", column({cmdPhoto, row({stretch(), Image1, stretch()})}));
};

} // namespace

void addSupplierMaster(Windows& windows)
{
    windows.add<SupplierMaster>("frmSupplierMaster");
}

} // namespace zovrek
