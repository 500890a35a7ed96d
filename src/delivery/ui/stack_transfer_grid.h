#pragma once

#include "delivery/stack_transfer_store.h"
#include "forms/entry_grid.h"
#include "forms/fields.h"
#include "forms/lists.h"

namespace zovrek {

// The lines of a stack transfer, with the two lists and the date box that come up over them.
class StackTransferGrid : public EntryGrid {
public:
    StackTransferGrid(Form& form, const StackTransferStore& store);

    // Gets the focus once a line has its date.
    Control* afterDate = nullptr;

    void setGodowns(ListEntries godowns) { cboGodown->FillList(std::move(godowns)); }
    void ClearGrid(QDate today);
    void ShowDetails(const std::vector<StackTransfer::Line>& lines);
    std::vector<StackTransfer::Line> lines() const;

private:
    void connectGodown();
    void connectStack();
    void connectDate();
    void openEditor();
    void openList(SearchList* list, int column, int idColumn);
    void dismiss(QWidget* editor);
    bool takeGodown();
    void setDestination(const ListEntry& godown, const ListEntry& stack = {});
    void deleteLine();

    const StackTransferStore& store_;
    SearchList* cboGodown;
    SearchList* cboStack;
    DateBox* dtpShifting;
};

} // namespace zovrek
