#include "masters/account_stores.h"
#include "masters/ui/master_window.h"
#include "masters/ui/master_windows.h"

namespace zovrek {

namespace {

// The group and the ledger master: a name, further fields, and the group that the record lies under.
MasterKind accountMaster(const QString& record, const NamedTable& table, StoreMaker store,
                         const std::string& groupColumn)
{
    const QString title = record + " Master";
    return {.window = "frm" + record + "Master",
            .caption = title + "...",
            .twips = {11100, 7200},
            .store = std::move(store),
            .arrangement = MasterKind::EntryAtLeft,
            .list = "cbo" + record,
            .listShowsFocus = false,
            .fields = {{{QString(record + " :"), "txt" + record + "Name", table.nameColumn,
                         TextField{.onSave = upperName}, messages::pleaseEnter(record + " Name", title)}},
                       {{"Under Group :", "CboUnderGroup", groupColumn,
                         ListField{.style = ListField::AlwaysOpen,
                                   .source = lookups::accountGroups,
                                   .checkedAtSave = true},
                         Message{"Please Select Under " + record, title, Icon::Exclamation}}}},
            .texts = {.deleteQuestion = deleteQuestion(record), .deleteError = {"Error Prompt"}},
            .help = quickHelp({"Use this option to create your Account " + record + "s..."})};
}

class GroupMaster : public MasterWindow {
public:
    explicit GroupMaster(UiContext& context)
        : MasterWindow(context, accountMaster("Group", lookups::accountGroups, storeOf<GroupStore>(),
                                              "UNDER_GROUP_ID"))
    {
    }

private:
    bool mayEdit() override
    {
        return attempt([this] { GroupStore{context}.requireChangeable(*shown()); });
    }
    bool mayDelete() override { return mayEdit(); }
    bool validateEntry() override { return checkChoices() && ValidateForm(); }
};

MasterKind ledgerMaster()
{
    MasterKind kind = accountMaster("Ledger", lookups::ledgers, storeOf<LedgerStore>(), "GROUP_ID");
    kind.fields.insert(kind.fields.begin() + 1, {{{"Address :", "txtAddress", "ADDRESS", TextField{}}},
                                                 {{"IT No :", "txtIncomeTaxNo", "IT_NO", TextField{}}},
                                                 {{"ST No :", "txtServiceTaxNo", "ST_NO", TextField{}}}});
    kind.fields.push_back({{"Opening Balance  :", "TxtOpeningBal", "LEDGER_OPENING", NumberField{}}});
    return kind;
}

class LedgerMaster : public MasterWindow {
public:
    explicit LedgerMaster(UiContext& context) : MasterWindow(context, ledgerMaster())
    {
        additions_.afterBox["TxtOpeningBal"] = row({OptDr, OptCr});
        // Tab and Enter stop at the chosen side only; the arrow keys change it.
        OptDr->onChoose = OptCr->onChoose = [this] {
            OptDr->tabStop = OptDr->isChecked();
            OptCr->tabStop = OptCr->isChecked();
        };
        OptCr->setChecked(true);
    }

private:
    bool mayEdit() override { return !LedgerStore::isFixed(*shown()); }
    bool mayDelete() override { return mayEdit(); }

    void showMore(const Row& ledger) override
    {
        (ledger["LEDGER_OPENING_TYPE"].text() == "Dr" ? OptDr : OptCr)->setChecked(true);
    }
    Columns moreColumns() override { return {{"LEDGER_OPENING_TYPE", OptDr->isChecked() ? "Dr" : "Cr"}}; }

    Option* OptDr = make<Option>("OptDr", "Dr.");
    Option* OptCr = make<Option>("OptCr", "Cr.");
};

} // namespace

void addAccountMasters(Windows& windows)
{
    windows.add<GroupMaster>("frmGroupMaster");
    windows.add<LedgerMaster>("frmLedgerMaster");
}

} // namespace zovrek
