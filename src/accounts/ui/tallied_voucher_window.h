#pragma once

#include "accounts/ui/voucher_window.h"

namespace zovrek {

// Journal and contra vouchers: each line has its own side, and the two sides must tally.
class TalliedVoucherWindow : public VoucherWindow {
public:
    TalliedVoucherWindow(UiContext& context, const VoucherWindowKind& kind);

private:
    void insertLine() override;
    bool validateEntry() override;

    Totals totals() const { return totalsOf(vsFlexDetails->lines()); }
    Side side() const { return CboDRCR->chosenText() == sideText(Side::Debit) ? Side::Debit : Side::Credit; }
    NumberBox* amountBox() const { return side() == Side::Debit ? txtDebit : TxtCredit; }
    void takeShortSide();
    void enableAmountBox();

    NumberBox* txtDebit = makeAmountBox("txtDebit");
};

} // namespace zovrek
