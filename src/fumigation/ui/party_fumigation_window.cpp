#include "fumigation/ui/party_fumigation_window.h"

#include "db/setup_row.h"
#include "printing/ui/report_viewer.h"

namespace zovrek {

namespace {

enum Column { GodownId = 2, StackId, Name, Quantity, Rate, Vat, Amount, Stack, Block };

MedicineLinesKind partyKind()
{
    return {.window = "frmGatePass",
            .caption = "Fumigation (On Party Request)...",
            .help = {"Use this option to maintein Fumigation detail of your Parties...",
                     "Charges will not reflect in Accounts and will be needed to be entered manually.."},
            .insertButton = "cmdInsert",
            .grid = "vsFlexDetails",
            .columns = {hiddenColumn,
                        hiddenColumn,
                        typedColumn("ITEM", 32, GridColumn::Text),
                        typedColumn("QTY", 7),
                        typedColumn("RATE", 9),
                        {"VAT", 5, GridColumn::Figure},
                        {"AMT", 11, GridColumn::Figure},
                        typedColumn("STACK", 18, GridColumn::Text),
                        typedColumn("BLOCK", 7, GridColumn::Text)},
            .ending = LineGrid::EmptyRow,
            .at = {Name, Quantity, Rate, Vat, Amount},
            .bill = {&Bill::total, &Bill::discount, &Bill::st, &Bill::vat, &Bill::net}};
}

// It stays up until a party is taken from it or the entry ends.
class PartyList : public PickList {
    void lostFocus() override {}
};

bool isNumber(const QString& text)
{
    bool readable = false;
    text.toDouble(&readable);
    return readable;
}

} // namespace

PartyFumigationWindow::PartyFumigationWindow(UiContext& context) : FumigationWindow(context, partyKind())
{
    arrangeAround(
        column({grid({{"Date :", row({DTPicker1, "Name :", cboName})},
                      {"Fumigation By :", row({txtRequestrdBy, "Remark :", txtRemark})},
                      {row({stretch(), cmdNew, "Item :"}),
                       grow(row({medicine_, "Qty :", txtQty, "Rate :", txtRate, "Vat %", txtVat}))},
                      {"Godown :", row({cboGodown, "Stack :", cboStack, "Block No :", txtBlock, insert_})}}),
                grow(lines_), bill_.rowFrom(&Bill::total)}),
        {cmdPrint});
    cboName->connectTo(db, lookups::parties, make<PartyList>("lstName"),
                       {.notFound = {"No such Employee..."}, .next = txtRequestrdBy});
    // Enter on the net reaches Save, and Enter on the remark the medicine.
    setTabOrder({cmdadd,         cmdedit,   cmddelete, cmdclose,          cmdPrint,
                 cboChallanID,   cmdNew,    DTPicker1, cboName,           cboName->list(),
                 txtRequestrdBy, txtRemark, medicine_, medicine_->list(), txtQty,
                 txtRate,        txtVat,    cboGodown, cboStack,          txtBlock});
    lineBoxes_ = {txtQty, txtRate, txtVat, txtBlock};

    cboStack->showsFocusColour = false;
    cboGodown->onChoose = [this] { cboStack->FillList(store_.stacks(cboGodown->chosenId())); };
    cboChallanID->keys[Qt::Key_F5] = [this] { printShown("CHALLAN"); };
}

void PartyFumigationWindow::Form_Load()
{
    FumigationWindow::Form_Load();
    cboStack->FillList(store_.stacks(std::nullopt));
}

void PartyFumigationWindow::clearEntry()
{
    FumigationWindow::clearEntry();
    cboName->list()->hide();
}

bool PartyFumigationWindow::lineIsComplete() const
{
    return FumigationWindow::lineIsComplete() && cboGodown->chosen() && cboStack->chosen();
}

void PartyFumigationWindow::insertLine(const Medicine& medicine)
{
    addLine({{medicine.entry, txtQty->number(), txtRate->number(), txtVat->number()},
             {*cboGodown->chosenId(), *cboStack->chosenId(), cboStack->text()},
             txtBlock->trimmed()});
}

void PartyFumigationWindow::addLine(const PartyFumigationLine& line)
{
    lines_->addLine(line.medicine.id, {QString::number(line.place.godown), QString::number(line.place.stack),
                                       line.medicine.text, line.quantity.text(), line.rate.text(),
                                       line.vat.text(), line.amount().text(), line.place.name, line.block});
}

bool PartyFumigationWindow::validateEntry()
{
    if (check(cboName->chosen().has_value(), messages::selectParty))
        return FumigationWindow::validateEntry();
    focus(cboName);
    return false;
}

Id PartyFumigationWindow::saveSlip()
{
    PartyFumigation fumigation{header(), cboName->requireChoice(), txtBlock->text()};
    for (const int row : lines_->lineRows()) {
        if (!isNumber(lines_->cell(row, Quantity)) || !isNumber(lines_->cell(row, Rate)))
            throw Error(QString("The quantity or the rate of line %1 is not a number.").arg(row + 1));
        fumigation.lines.push_back({lineAt(row),
                                    {lines_->id(row, GodownId), lines_->id(row, StackId)},
                                    trimBlanks(lines_->cell(row, Block))});
    }
    return store_.save(shown(), fumigation);
}

void PartyFumigationWindow::showSlip(Id key)
{
    const PartyFumigation fumigation = store_.load(key);
    showHeader(fumigation);
    cboName->chooseEntry(fumigation.party);
    txtBlock->setText(fumigation.block);
    for (const PartyFumigationLine& line : fumigation.lines)
        addLine(line);
}

void PartyFumigationWindow::printShown(const QString& document)
{
    if (check(shown().has_value(), {"No " + document + " Selected for Printing"}))
        GetPrint(*shown());
}

void PartyFumigationWindow::GetPrint(Id key)
{
    try {
        printDirectly(context, Report{"dsrIssue",
                                      builtInLayout("dsrIssue"),
                                      store_.slipRows(key),
                                      {{"txtFirmName", clsFirm::getFirm(db).MyFirmName}}});
    } catch (const Error& error) {
        ErrorLog(context.platform, LogFile::Catch, error, windowTitle());
        throw Error("The slip is saved, but was not printed. " + error.description(), error.number());
    }
}

} // namespace zovrek
