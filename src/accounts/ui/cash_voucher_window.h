#pragma once

#include "accounts/ui/voucher_window.h"

namespace zovrek {

// Payment and receipt vouchers: all lines on one side, against one cash or bank account.
class CashVoucherWindow : public VoucherWindow {
public:
    CashVoucherWindow(UiContext& context, const VoucherWindowKind& kind);

private:
    void Form_Load() override;
    void insertLine() override;
    Voucher entered() const override;
    void showHeader(const Voucher& voucher) override;
    void afterSave(Id key) override;

    Button* makePrintButton();
    void GetReport(Id key);
    // Yes leads to the ledger box, No to the cash or bank account.
    void askWhereNext(const QString& question);

    Button* cmdNew = make<Button>("cmdNew", "", [this] { openLedgerMaster(); });
    DropList* cboBank = make<DropList>("cboBank");
    TextBox* txtCheque = make<TextBox>("txtCheque", trimBlanks);
};

} // namespace zovrek
