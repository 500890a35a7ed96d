#include "finance/ui/lien_window.h"

#include "common/error_log.h"
#include "forms/arrange.h"

#include <QHeaderView>

namespace zovrek {

namespace {

constexpr int partyColumn = 1;

std::vector<RowList::Column> receiptColumns()
{
    return {{"WHR No.", "RECIEPT_NO", 13},
            {"Party", "PARTY_NAME"},
            {"Date", "DEPOSIT_DATE", 13, [](Field date) { return dateText(date.date()); }},
            {"Value", "GROSS_VALUE", 15, [](Field value) { return grouped(value.decimal(), 2, 2); }, true}};
}

} // namespace

LienWindow::LienWindow(UiContext& context)
    : Form(context, "frmUpdate", "WHR Lean..."), lstWHR(make<TickRowList>("lstWHR", receiptColumns())),
      cmdSave(make<Button>("cmdSave", "&Save", [this] { OnSave(); })),
      cmdclose(make<Button>("cmdclose", "&Close", [this] { unload(); }))
{
    for (Button* button : {cmdSave, cmdclose}) {
        button->causesValidation = false;
        button->setMinimumSize(110, 32);
        setBold(button);
    }
    setCancelButton(cmdclose);
    lstWHR->horizontalHeader()->setStretchLastSection(false);
    lstWHR->horizontalHeader()->setSectionResizeMode(partyColumn, QHeaderView::Stretch);
    setContent(
        column({frame("fraEntry", {},
                      row({optMark, optRelease, stretch(), required("Bank :"), sized(cboBank, 48),
                           "Date :", dtpLeanDate})),
                grow(lstWHR),
                frame("fratoolbar", "Actions...", colours::grey, row({stretch(), cmdSave, cmdclose}))}),
        12000, 7800);

    optMark->setChecked(true);
    optMark->onChoose = optRelease->onChoose = [this] { listReceipts(); };
    for (Option* option : {optMark, optRelease})
        option->keys[Qt::Key_Return] = [this] { moveTo(cboBank); };
    cboBank->onChoose = [this] {
        if (optRelease->isChecked())
            listReceipts();
    };
    dtpLeanDate->setDate(context.today());
    dtpLeanDate->keepWithin(context.financialYear(), context.FyrOpening);
}

void LienWindow::Form_Load()
{
    cboBank->FillList(store_.banks());
}

// WHRs may have been entered meanwhile, but ticks that are not yet saved must not be lost.
void LienWindow::Form_Activate()
{
    if (change().deposits.empty())
        listReceipts();
}

LienChange LienWindow::change() const
{
    return {.action = optMark->isChecked() ? LienAction::Mark : LienAction::Release,
            .bank = cboBank->chosenId().value_or(0),
            .date = dtpLeanDate->date(),
            .deposits = lstWHR->ticked("DEPOSIT_ID")};
}

void LienWindow::listReceipts()
{
    lstWHR->fill({});
    attemptLogged([this, asked = change()] { lstWHR->fill(store_.candidates(asked.action, asked.bank)); });
}

void LienWindow::OnSave()
{
    if (ValidateForm() && attemptLogged([this] { store_.save(change()); }))
        listReceipts();
}

bool LienWindow::attemptLogged(const Control::Action& work)
{
    return attempt([&] {
        try {
            const WaitCursor waitCursor;
            work();
        } catch (const Refusal&) {
            throw;
        } catch (const Error& error) {
            ErrorLog(context.platform, LogFile::General, error, windowTitle());
            throw;
        }
    });
}

} // namespace zovrek
