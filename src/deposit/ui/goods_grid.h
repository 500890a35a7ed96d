#pragma once

#include "deposit/deposit_store.h"
#include "deposit/ui/stack_chooser.h"
#include "forms/entry_grid.h"
#include "forms/entry_window.h"

namespace zovrek {

// The goods lines of a deposit, with the lists from which item, grade and stack are chosen.
class GoodsGrid {
public:
    GoodsGrid(EntryWindow& window, Context& context, DepositStore& store, std::function<QDate()> receiptDate);
    GoodsGrid(const GoodsGrid&) = delete;

    QWidget* widget() const { return vsFlexDetails; }
    // Also reads the default storage period anew.
    void fillLists();

    // Leaves one empty line to be filled.
    void ClearGrid();
    // The lines of a saved deposit, and no empty line after them.
    void FillGridItems(const std::vector<GoodsLine>& lines);
    // Without the rows that hold no goods.
    std::vector<GoodsLine> read() const;
    // At the first row that cannot be stored, says why and puts the cursor there.
    bool validate();

private:
    enum Column {
        No,
        Item,
        Grade,
        Bags,
        Weight,
        Cost,
        Total,
        Moist,
        Stack,
        Block,
        From,
        To,
        Remark,
        ItemId,
        GradeId,
        StackId
    };

    // A column whose names come from a pick list.
    struct Pick {
        PickList* list;
        Column name;
        Column id;
        Column next;
    };

    bool keyDown(const QKeyEvent& event);
    void enterCell();
    void enterRemark();
    void deleteRow();
    bool keysMayAddRows() const;
    void offerRow();

    void connectList(const Pick& pick);
    void openList(const Pick& pick);
    void take(const Pick& pick);
    void lookUpTyped(const Pick& pick, int row);
    void returnTo(Column column);

    void cellEdited(int row, int column);
    void completeRow(int row);
    void fillDefaults(int row);
    void setEntry(int row, Column name, Column id, const ListEntry& entry);
    void setDate(int row, int column, QDate date);

    bool filled(int row, Column column) const;
    bool complete(int row) const;
    bool holdsGoods(int row) const;
    QDate dateIn(int row, int column) const;
    GoodsLine lineIn(int row) const;

    EntryWindow& window_;
    Context& context_;
    DepositStore& store_;
    std::function<QDate()> receiptDate_;
    int MinMonths = 1;

    EntryGrid* vsFlexDetails;
    const Pick item_{window_.make<PickList>("lstItem"), Item, ItemId, Grade};
    const Pick grade_{window_.make<PickList>("lstGrade"), Grade, GradeId, Bags};
    StackChooser stackChooser_{window_, context_.db};
};

} // namespace zovrek
