#pragma once

#include "forms/lists.h"
#include "masters/ui/master_kind.h"

#include <ranges>

namespace zovrek {

// The window of every master: the entry, the list of existing records and the four buttons. A master with
// behaviour of its own derives from it and overrides a hook or two.
class MasterWindow : public EntryWindow {
public:
    MasterWindow(UiContext& context, MasterKind kind);

protected:
    // Where a master's further controls go. The maps are by the name of a field's control.
    struct Additions {
        std::map<QString, Piece> beforeLabel;
        std::map<QString, Piece> afterBox;
        std::vector<Piece> belowFields;
        std::vector<Piece> aboveList;
        std::vector<Piece> belowList;
    };

    // The way between those controls and the record.
    virtual void showMore(const Row& /*record*/) {}
    virtual Columns moreColumns() { return {}; }

    void Form_Load() override;
    void startAdd() override;
    bool validateEntry() override { return ValidateForm() && checkChoices(); }
    void refillList() override { list_->FillList(store_->list()); }

    bool checkChoices();
    const BoundField& field(const QString& control) const { return fields_.at(control); }
    template <typename T>
    T* box(const QString& control) const
    {
        return &dynamic_cast<T&>(*field(control).control);
    }

    // To be filled before the window loads.
    Additions additions_;
    SearchList* list_;

private:
    void startEdit() override { focus(field(kind_.fields.front().front().control).control); }
    Id save() override;
    void remove(Id key) override { store_->remove(key); }

    void showChosen();
    void arrange();
    std::vector<Piece> arrangeLine(const std::vector<MasterField>& line);
    auto describedFields() const { return kind_.fields | std::views::join; }

    MasterKind kind_;
    std::unique_ptr<MasterStore> store_;
    std::map<QString, BoundField> fields_;
};

} // namespace zovrek
