#pragma once

#include "forms/entry_window.h"
#include "forms/lists.h"
#include "masters/master_store.h"

namespace zovrek {

// What sets one master window apart from another.
struct MasterKind {
    QString window;
    QString caption;
    QSize twips;
    NamedTable table;

    QString entryCaption;
    QString listCaption;
    QString actionsCaption;
    QString listName;

    QString nameBox;
    QString nameLabel;
    TextRule nameRule;
    Message nameMissing;

    EntryTexts texts;
    QString help;
};

// The window of every master: the entry, the list of existing records and the four buttons.
class MasterWindow : public EntryWindow {
public:
    MasterWindow(UiContext& context, const MasterKind& kind);

private:
    void Form_Load() override;
    void startAdd() override { focus(name_); }
    void startEdit() override { focus(name_); }
    Id save() override;
    void remove(Id key) override { store_.remove(key); }
    void refillList() override { list_->FillList(store_.list()); }

    void showChosen();

    MasterKind kind_;
    MasterStore store_;
    SearchList* list_ = make<SearchList>(kind_.listName);
    TextBox* name_ = make<TextBox>(kind_.nameBox, kind_.nameRule);
};

} // namespace zovrek
