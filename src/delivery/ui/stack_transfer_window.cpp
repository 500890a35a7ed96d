#include "delivery/ui/stack_transfer_window.h"

#include "db/lookups.h"
#include "forms/dialogs.h"
#include "forms/pictures.h"

namespace zovrek {

namespace {

constexpr auto transferCaption = "Stack Shifting...";
constexpr auto transferHelp = "Do not use this option if you have any Doubts\r\n"
                              "Because entries here are not editable/deletable.\r\n\r\n\r\n"
                              "Charges are only for record.\r\n\r\n\r\n"
                              "For any other query, contact your System Administrator.";

QLabel* warning(const QString& text, const QColor& colour, const QColor& ground)
{
    QLabel* sign = label(text);
    sign->setMargin(3);
    setBold(sign);
    setTextColour(sign, colour);
    setBackground(sign, ground);
    return sign;
}

} // namespace

StackTransferWindow::StackTransferWindow(UiContext& context)
    : EntryWindow(context, "frmStackShift", transferCaption,
                  {.saveError = {"Error Prompt=", true}, .log = LogFile::Catch})
{
    cmdadd->hide();
    cmddelete->hide();
    QWidget* existing = header();
    QWidget* entry = frame("fraentry", {}, column({grow(msfDetails), entryPanel()}));
    QWidget* actions =
        frame("fratoolbar", "Actions...", colours::grey,
              row({cmdLoad, cmdedit, cmdclose, stretch(), new HelpImage{context.prompts, transferHelp}}));
    msfDetails->setMinimumHeight(185);
    setContent(column({existing, grow(entry), actions}), 9495, 5310);
    setFrames(entry, existing);
    setTabOrder({msfDetails, txtCharges, txtRemark, cmdUpdae, cmdLoad});
    msfDetails->afterDate = txtCharges;
}

QWidget* StackTransferWindow::header()
{
    for (TextBox* box : {txtName, txtAddress, txtPhone, txtWHR, txtDate, txtPartyID, txtDepositID}) {
        box->setReadOnly(true);
        box->tabStop = false;
    }
    return frame(
        "fraexisting", "Receipt...",
        grid({{"Party :", grow(txtName), "WHR No. :", sized(txtWHR, 13), "WHR Date :", sized(txtDate, 16)},
              {"Address :", txtAddress, "Phone",
               row({txtPhone, sized(txtPartyID, 6), sized(txtDepositID, 6)})}}));
}

QWidget* StackTransferWindow::entryPanel()
{
    setBold(cmdUpdae);
    setBackground(cmdUpdae, colours::lightRed);
    const QColor yellow = colours::pickList;
    return frame(
        "fraNewEntry", {}, {192, 208, 255},
        column({row({"Charges :", sized(txtCharges, 10), "Shifting Reason :", grow(txtRemark), cmdUpdae}),
                row({warning("WARNING :-", yellow, Qt::red),
                     grow(warning(
                         "Be Dead Sure Before Shifting Because the Entry is Not Reversible or Editable...",
                         Qt::red, yellow))})}));
}

void StackTransferWindow::Form_Load()
{
    OnLoad();
    msfDetails->setGodowns(lookups::godowns.entries(db));
}

void StackTransferWindow::clearEntry()
{
    msfDetails->ClearGrid(context.today());
    setWindowTitle(transferCaption);
}

void StackTransferWindow::modeChanged()
{
    if (mode() == Mode::Browse)
        focus(cmdclose);
}

void StackTransferWindow::loadReceipt()
{
    if (const std::optional<SelectedReceipt> chosen = searchReceipt(context, "Yes", "New"))
        showRecord(chosen->SelectedAllTransection, [&] { LoadWhrHeader(chosen->SelectedAllTransection); });
}

void StackTransferWindow::LoadWhrHeader(Id transaction)
{
    transfer_ = store_.propose(transaction);
    const StackTransfer::Place first =
        transfer_.lines.empty() ? StackTransfer::Place{} : transfer_.lines.front().from;
    setWindowTitle(QString("Stack Shifting. (Location = %1 - %2 - %3 )")
                       .arg(first.godown.text, first.stack.text, first.block));
    txtPartyID->setNumber(transfer_.party.id);
    txtDepositID->setNumber(transfer_.deposit);
    txtName->setText(transfer_.party.text);
    txtAddress->setText(transfer_.address);
    txtPhone->setText(transfer_.phone);
    txtWHR->setNumber(transfer_.whr);
    txtDate->setText(dateText(transfer_.depositDate, shortDateFormat));
    msfDetails->ShowDetails(transfer_.lines);
}

Id StackTransferWindow::save()
{
    transfer_.lines = msfDetails->lines();
    transfer_.charge = txtCharges->number();
    transfer_.reason = txtRemark->text();
    return store_.save(transfer_);
}

} // namespace zovrek
