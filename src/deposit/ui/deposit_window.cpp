#include "deposit/ui/deposit_window.h"

#include "forms/dialogs.h"
#include "printing/ui/report_viewer.h"

namespace zovrek {

DepositWindow::DepositWindow(UiContext& context, const DepositKind& kind)
    : EntryWindow(context, kind.window, kind.caption, {"Are you sure to Delete this Entry"}),
      store_(context, kind)
{
    auto* help =
        new HelpImage{context.prompts, kind.help + "Refer to Read Me First.doc\n\n\n"
                                                   "For any other query, contact your System Administrator."};
    fraEntry = frame("fraEntry", {}, column({header_.arrange(), grow(goods_.widget())}));
    setContent(
        column({grow(fraEntry), actionBar(Qt::Horizontal, {cmdPrint, cmdPhoto, cmdExpences, cmdLoad, help})}),
        11190, 8700);
    setFrames(fraEntry);

    cmdPhoto->causesValidation = cmdExpences->causesValidation = true;
    for (Button* button : {cmdadd, cmdedit, cmddelete, cmdclose, cmdPrint})
        button->keys[Qt::Key_F5] = [this] {
            if (mode() == Mode::Browse)
                LoadDeposit();
        };
}

void DepositWindow::Form_Load()
{
    charges_.preparePayment(context.today());
    OnLoad();
}

void DepositWindow::Form_Activate()
{
    header_.fillParties();
    goods_.fillLists();
    charges_.fillHeads();
}

void DepositWindow::clearEntry()
{
    goods_.ClearGrid();
    charges_.ClearGrid();
    signature_.clear();
}

void DepositWindow::modeChanged()
{
    const bool browsing = mode() == Mode::Browse;
    cmdLoad->setEnabled(browsing);
    cmdPhoto->setEnabled(!browsing);
    cmdExpences->setEnabled(!browsing);
}

bool DepositWindow::validateEntry()
{
    // An open pop-up's fields are checked while they can be reached, and the entry's once it has closed.
    if (!fraEntry->isEnabled() && !ValidateForm())
        return false;
    closePopup();
    if (!header_.hasParty() || !ValidateForm() || !goods_.validate())
        return false;
    if (check(!lacksAccount(charges_.read()), messages::choiceIsMust))
        return true;
    openCharges();
    charges_.focusBank();
    return false;
}

Id DepositWindow::save()
{
    return store_.save(shown(), {header_.read(), goods_.read(), charges_.read(), signature_.chosen()});
}

void DepositWindow::LoadDeposit()
{
    const std::optional<SelectedReceipt> receipt =
        searchReceipt(context, store_.kind().whrState, store_.kind().whrNew);
    if (!receipt)
        return;
    showRecord(receipt->SelectedAllTransection, [&] {
        const Deposit deposit = store_.load(receipt->SelectedAllTransection);
        header_.show(deposit.header);
        goods_.FillGridItems(deposit.lines);
        charges_.FillGridExpences(deposit.charges);
        signature_.ShowPhoto(deposit.signature);
    });
}

void DepositWindow::print(Id key)
{
    // The receipt is offered even when the WHR could not be shown.
    if (store_.kind().printsWhr)
        attempt([&] { PrintWHR(key); });
    if (store_.kind().printsReceipt)
        PrintReceipt(context, key, VoucherKind::DepositCharges);
}

void DepositWindow::PrintWHR(Id key)
{
    if (ask({"Preview your WHR carefully.\nIf it is not in one (1) Single Page \nthen you need to correct "
             "it.\n\n"
             "Do you want to Print WHR???"}))
        showReportFile(context, whrLayout, store_.whrRows(key));
}

void DepositWindow::toggleCharges()
{
    if (!charges_.widget()->isHidden() || !ask({"Do you want to Add/View Expenses"})) {
        closePopup();
        return header_.resume();
    }
    openCharges();
}

void DepositWindow::openCharges()
{
    coverEntry();
    charges_.openOver(fraEntry);
}

void DepositWindow::toggleSignature()
{
    if (!signature_.widget()->isHidden()) {
        closePopup();
    } else if (ask({"Do you want to add Signature"})) {
        coverEntry();
        return signature_.openOver(goods_.widget());
    }
    focus(cmdExpences);
}

// Makes way for a pop-up. The entry is disabled for as long as one is open.
void DepositWindow::coverEntry()
{
    closePopup();
    fraEntry->setEnabled(false);
}

bool DepositWindow::closePopup()
{
    if (charges_.widget()->isHidden() && signature_.widget()->isHidden())
        return false;
    fraEntry->setEnabled(true);
    header_.resume();
    charges_.widget()->hide();
    signature_.widget()->hide();
    return true;
}

void addDepositWindows(Windows& windows)
{
    for (const DepositKind& kind : {regularDeposit, temporaryDeposit, openingDeposit})
        windows.add<DepositWindow>(kind.window, kind);
}

} // namespace zovrek
