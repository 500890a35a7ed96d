#pragma once

#include "accounts/ui/voucher_grid.h"
#include "forms/entry_window.h"
#include "forms/lists.h"

namespace zovrek {

// What sets one voucher window apart from another.
struct VoucherWindowKind {
    VoucherKind kind;
    QString window;
    QString deleteQuestion;
    Message newLedgerQuestion;
    bool hasParty = true;

    // Of payments and receipts.
    QString accountLabel;
    QString anyMoreQuestion;
    bool printsSlip = false;
};

// What the four voucher windows share: the saved vouchers, the ledger box with its pick list, the lines with
// their totals, and the narration.
class VoucherWindow : public EntryWindow {
protected:
    // A field of the entry row, under its heading.
    using EntryField = std::pair<QString, QWidget*>;

    VoucherWindow(UiContext& context, const VoucherWindowKind& kind);

    // "&Ins".
    virtual void insertLine() = 0;
    // The voucher on the screen, and the other way round.
    virtual Voucher entered() const;
    virtual void showHeader(const Voucher& voucher);

    void Form_Load() override;

    // `fields` are the rows of labels and boxes between the lines and the narration.
    void arrange(const std::vector<EntryField>& entryRow, std::vector<std::vector<Piece>> fields,
                 std::vector<Piece> moreActions = {});
    // A row of `fields`: the totals, with that piece to their left.
    QLayout* withTotals(Piece beside);
    NumberBox* makeAmountBox(const QString& name);

    enum class Insert { Done, LedgerMasterOpened, Declined };
    // Adds a line for the chosen ledger or, when that is gone, offers the ledger master.
    Insert addLine(Decimal amount, Side side);
    void openLedgerMaster() { context.windows.open("frmLedgerMaster"); }

    VoucherWindowKind kind_;
    VoucherStore store_;
    const std::optional<Side> lineSide_ = infoOf(kind_.kind).lineSide;

    SearchList* cboVoucherNos = make<SearchList>("cboVoucherNos");
    DateBox* DTPicker2 = make<DateBox>("DTPicker2");
    DropList* CboDRCR = make<DropList>("CboDRCR");
    LookupBox* cboItemCode = make<LookupBox>("cboItemCode");
    PickList* lstLedger = make<PickList>("lstLedger");
    NumberBox* TxtCredit = makeAmountBox("TxtCredit");
    Button* cmdInsert = make<Button>("cmdInsert", "&Ins", [this] { insertLine(); });
    VoucherGrid* vsFlexDetails = make<VoucherGrid>("vsFlexDetails", firstFreeColumn(), lineSide_.has_value());
    TextBox* txtParty = kind_.hasParty ? make<TextBox>("txtParty", trimBlanks) : nullptr;
    TextBox* txtNarration = make<TextBox>("txtNarration", trimBlanks);

private:
    void Form_Activate() override;
    void clearEntry() override;
    bool mayAdd() override;
    void startAdd() override;
    void startEdit() override { focus(DTPicker2); }
    Id save() override { return store_.save(shown(), entered()); }
    void remove(Id key) override { store_.remove(key); }
    void refillList() override { cboVoucherNos->FillList(store_.list()); }

    // A payment's or receipt's lines change only from their own side's amount on; journal and contra lines
    // from their side.
    VoucherGrid::Column firstFreeColumn() const
    {
        return !lineSide_                  ? VoucherGrid::DrCr
               : *lineSide_ == Side::Debit ? VoucherGrid::Debit
                                           : VoucherGrid::Credit;
    }
    void connectLedgerSearch();
    void showChosen();
    void FillGridItems(Id key);
    void deleteLine();
    void showTotals(TextRule format = twoDecimals);

    QLabel* LblDebit = label({}, "LblDebit");
    QLabel* LblCredit = label({}, "LblCredit");
    bool OpenedMaster = false;
};

} // namespace zovrek
