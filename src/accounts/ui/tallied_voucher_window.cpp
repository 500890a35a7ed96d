#include "accounts/ui/tallied_voucher_window.h"

namespace zovrek {

TalliedVoucherWindow::TalliedVoucherWindow(UiContext& context, const VoucherWindowKind& kind)
    : VoucherWindow(context, kind)
{
    CboDRCR->FillList({{1, sideText(Side::Credit)}, {2, sideText(Side::Debit)}});
    CboDRCR->chooseText(sideText(Side::Debit));
    CboDRCR->onChoose = [this] { enableAmountBox(); };
    for (Control* field : std::initializer_list<Control*>{CboDRCR, cboItemCode}) {
        field->onEnter = [this] { takeShortSide(); };
        field->onLeave = [this] { amountBox()->setText(totals().difference().fixed(2)); };
    }

    arrange({{"V Date", DTPicker2},
             {"DR/CR", CboDRCR},
             {"Ledger A/c Head", cboItemCode},
             {"Debit", txtDebit},
             {"Credit", TxtCredit},
             {"", cmdInsert}},
            {txtParty ? std::vector<Piece>{"Party Name :", withTotals(txtParty)}
                      : std::vector<Piece>{withTotals({})}});
    setTabOrder({cmdadd, cmdedit, cmddelete, cmdclose, cboVoucherNos, DTPicker2, CboDRCR, cboItemCode,
                 lstLedger, txtDebit});
}

void TalliedVoucherWindow::takeShortSide()
{
    if (const std::optional<Side> shortSide = totals().shortSide())
        CboDRCR->chooseText(sideText(*shortSide));
    enableAmountBox();
}

// As soon as the side is known, so that Tab never heads for a box that is about to be disabled.
void TalliedVoucherWindow::enableAmountBox()
{
    for (NumberBox* box : {txtDebit, TxtCredit}) {
        box->setEnabled(box == amountBox());
        if (box != amountBox())
            box->clear();
    }
}

void TalliedVoucherWindow::insertLine()
{
    if (!cboItemCode->chosen())
        return focus(cboItemCode);
    if (addLine(amountBox()->number(), side()) != Insert::Done)
        return;
    amountBox()->clear();
    cboItemCode->chooseIndex(-1);
    if (totals().shortSide())
        focus(CboDRCR);
    else
        focus(txtParty ? txtParty : txtNarration);
}

bool TalliedVoucherWindow::validateEntry()
{
    if (attempt([this] { store_.requireTally(vsFlexDetails->lines()); }))
        return ValidateForm(); // the date may be half typed
    focus(DTPicker2);
    return false;
}

} // namespace zovrek
