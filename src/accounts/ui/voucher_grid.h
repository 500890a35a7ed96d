#pragma once

#include "accounts/voucher_store.h"
#include "forms/entry_grid.h"

namespace zovrek {

// The lines of a voucher, and one empty row below the last.
class VoucherGrid : public EntryGrid {
public:
    enum Column { AccountHead, LedgerId, Opening, DrCr, Debit, Credit };

    // The columns before `firstFree` are fixed. If `amountsEditable`, the amounts from there on may be typed
    // over.
    VoucherGrid(Column firstFree, bool amountsEditable);

    // The user has typed over an amount.
    Action onAmountChange;

    int LineCount() const { return rows() - 1; }
    bool isLine(int row) const { return row >= 0 && row < LineCount(); }
    void ClearGrid();
    void addLine(const PostingLine& line, const LedgerBalance& ledger);
    // A row with an amount on both sides gives a line for each.
    std::vector<PostingLine> lines() const;

protected:
    void gotFocus() override;
    void enterPressed() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Column firstFree_;
};

} // namespace zovrek
