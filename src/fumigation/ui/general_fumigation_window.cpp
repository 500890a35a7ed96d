#include "fumigation/ui/general_fumigation_window.h"

namespace zovrek {

namespace {

enum StackColumn { GodownId = LineGrid::idColumn, StackId, StackName, NextDate };
enum Column { NoVat = -1, Name = 2, Quantity, Rate, Amount };

MedicineLinesKind generalKind()
{
    return {.window = "frmGeneralFumigation",
            .caption = "Fumigation (General)...",
            .help = {"Use this option to maintein Fumigation detail of your Godowns...",
                     "Default next fumigation date can be adjusted from setup."},
            .insertButton = "cmdMed",
            .grid = "vsMedicine",
            .columns = {fixedColumn("MEDICINE", 20),
                        typedColumn("QTY", 7),
                        typedColumn("RATE", 9),
                        {"NET", 11, GridColumn::Figure}},
            .ending = LineGrid::LastLine,
            .at = {Name, Quantity, Rate, NoVat, Amount},
            .bill = {&Bill::total, &Bill::vat, &Bill::net}};
}

} // namespace

GeneralFumigationWindow::GeneralFumigationWindow(UiContext& context)
    : FumigationWindow(context, generalKind())
{
    QLayout* stacks = column({row({"Godown :", cboGodown, cmdInsert}), grow(vsGodown)});
    QLayout* medicines =
        column({grid({{"Med :", medicine_}, {"Qty :", row({txtQty, "Rate :", txtRate, stretch(), insert_})}}),
                grow(lines_), bill_.rowFrom(&Bill::total)});
    arrangeAround(
        column({row({"Date :", DTPicker1, "Fumigation By :", txtRequestrdBy}),
                grow(row({grow(stacks, 1), " ", grow(medicines, 2)})), row({"Remark :", txtRemark})}));
    setTabOrder({cmdadd, cmdedit, cmddelete, cmdclose, cboChallanID, DTPicker1, txtRequestrdBy, cboGodown,
                 cmdInsert, vsGodown, medicine_, medicine_->list()});
    // There is nothing to type in it.
    vsGodown->keys[Qt::Key_Return] = [this] { moveOn(); };
}

void GeneralFumigationWindow::clearEntry()
{
    FumigationWindow::clearEntry();
    vsGodown->ClearGrid();
}

void GeneralFumigationWindow::insertGodown()
{
    if (!cboGodown->chosen())
        return refuseSelection("Godown not Selected", cboGodown, vsGodown);
    FillGridGodown(store_.stacksDue(*cboGodown->chosenId(), DTPicker1->date()));
    focus(vsGodown);
}

void GeneralFumigationWindow::FillGridGodown(const std::vector<DueStack>& stacks)
{
    vsGodown->ClearGrid();
    for (const DueStack& stack : stacks)
        vsGodown->addLine(stack.godown, {QString::number(stack.stack), stack.name, dateText(stack.nextDate)});
}

void GeneralFumigationWindow::insertLine(const Medicine& medicine)
{
    addLine({medicine.entry, txtQty->number(), txtRate->number()});
}

void GeneralFumigationWindow::addLine(const MedicineLine& line)
{
    lines_->addLine(line.medicine.id,
                    {line.medicine.text, line.quantity.text(), line.rate.text(), line.amount().text()});
}

Id GeneralFumigationWindow::saveSlip()
{
    GeneralFumigation fumigation{header()};
    for (const int row : vsGodown->lineRows())
        fumigation.stacks.push_back({{vsGodown->id(row, GodownId), vsGodown->id(row, StackId)},
                                     readDate(vsGodown->cell(row, NextDate))});
    for (const int row : lines_->lineRows())
        fumigation.lines.push_back(lineAt(row));
    return store_.save(shown(), fumigation);
}

void GeneralFumigationWindow::showSlip(Id key)
{
    const GeneralFumigation fumigation = store_.load(key);
    showHeader(fumigation);
    FillGridGodown(fumigation.stacks);
    for (const MedicineLine& line : fumigation.lines)
        addLine(line);
    for (LineGrid* loaded : {vsGodown, lines_})
        loaded->appendRow();
}

} // namespace zovrek
