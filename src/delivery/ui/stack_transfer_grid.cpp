#include "delivery/ui/stack_transfer_grid.h"

#include "forms/arrange.h"
#include "forms/form.h"

namespace zovrek {

namespace {

enum TransferColumn {
    Serial,
    LineId,
    GodownId,
    StackId,
    GodownToId,
    StackToId,
    Godown,
    Stack,
    Block,
    GodownTo,
    StackTo,
    BlockTo,
    Date
};

std::vector<GridColumn> transferColumns()
{
    const GridColumn hidden{.kind = GridColumn::Hidden};
    return {{.heading = "SNO", .characters = 3, .kind = GridColumn::Figure, .fixed = true},
            hidden,
            hidden,
            hidden,
            hidden,
            hidden,
            {"GODOWN", 24},
            {"STACK", 10},
            {"BLOCK", 12},
            {"GODOWN TO", 24},
            {"STACK TO", 10},
            {"BLOCK TO", 12, GridColumn::Text, true},
            {"DATE", 17}};
}

} // namespace

StackTransferGrid::StackTransferGrid(Form& form, const StackTransferStore& store)
    : EntryGrid(transferColumns()), store_(store), cboGodown(form.make<SearchList>("cboGodown")),
      cboStack(form.make<SearchList>("cboStack")),
      dtpShifting(form.make<DateBox>("dtpShifting", shortDateFormat))
{
    for (Control* editor : std::initializer_list<Control*>{cboGodown, cboStack, dtpShifting}) {
        editor->tabStop = false;
        editor->widget()->setAutoFillBackground(true);
        editor->widget()->hide();
    }
    connectGodown();
    connectStack();
    connectDate();
    keys[Qt::Key_Return] = [this] { openEditor(); };
    connect(this, &QTableView::doubleClicked, this, [this] { fire([this] { deleteLine(); }); });
}

void StackTransferGrid::connectGodown()
{
    cboGodown->keys[Qt::Key_Return] = [this] { takeGodown(); };
    cboGodown->keys[Qt::Key_Escape] = [this] { dismiss(cboGodown); };
    // Leaving takes the godown as Enter does, and the stack list then keeps the focus.
    cboGodown->validate = [this] { return !takeGodown(); };
    cboGodown->onLeave = [this] { cboGodown->hide(); };
}

void StackTransferGrid::connectStack()
{
    cboStack->require(messages::improperSelection);
    cboStack->keys[Qt::Key_Return] = cboStack->keys[Qt::Key_Tab] = [this] { form().moveTo(this); };
    cboStack->keys[Qt::Key_Escape] = [this] {
        cboStack->chooseIndex(-1);
        dismiss(cboStack);
    };
    cboStack->onLeave = [this] {
        cboStack->hide();
        // A godown alone is no destination.
        if (!cboStack->chosen())
            return setDestination({});
        setDestination(cboGodown->requireChoice(), *cboStack->chosen());
        moveCursorTo(row(), BlockTo);
    };
}

void StackTransferGrid::connectDate()
{
    dtpShifting->keys[Qt::Key_Return] = dtpShifting->keys[Qt::Key_Tab] = [this] { form().moveTo(afterDate); };
    dtpShifting->keys[Qt::Key_Escape] = [this] { dismiss(dtpShifting); };
    dtpShifting->onLeave = [this] {
        if (!dtpShifting->isHidden())
            setCell(row(), Date, dateText(dtpShifting->date(), shortDateFormat));
        dtpShifting->hide();
    };
}

void StackTransferGrid::openEditor()
{
    if (col() == GodownTo) {
        openList(cboGodown, GodownTo, GodownToId);
    } else if (col() == Date) {
        dtpShifting->setDate(dtpShifting->date());
        QRect place{{}, QSize{dtpShifting->width(), dtpShifting->sizeHint().height()}};
        place.moveTopRight(cellRect(row(), Date).topRight());
        floatOver(dtpShifting, viewport(), place);
        form().focus(dtpShifting);
    }
}

void StackTransferGrid::openList(SearchList* list, int column, int idColumn)
{
    list->SelectByItemData(id(row(), idColumn));
    const int width = columnWidth(column) + columnWidth(column + 1);
    floatOver(list, viewport(), {columnViewportPosition(column), 0, width, 155});
    form().focus(list);
}

void StackTransferGrid::dismiss(QWidget* editor)
{
    editor->hide();
    form().focus(this);
}

// A godown without stacks is no choice: its stack list could not be left.
bool StackTransferGrid::takeGodown()
{
    cboStack->FillList(store_.stacksOf(cboGodown->chosenId().value_or(0)));
    if (!form().check(cboStack->entryCount() > 0, messages::improperSelection))
        return false;
    openList(cboStack, StackTo, StackToId);
    setDestination(cboGodown->requireChoice());
    return true;
}

void StackTransferGrid::setDestination(const ListEntry& godown, const ListEntry& stack)
{
    setNumber(row(), GodownToId, godown.id);
    setCell(row(), GodownTo, godown.text);
    setNumber(row(), StackToId, stack.id);
    setCell(row(), StackTo, stack.text);
}

void StackTransferGrid::deleteLine()
{
    if (form().ask({"Do you want to delete this Row"}))
        DeleteGridRow(row());
}

void StackTransferGrid::ClearGrid(QDate today)
{
    setRows(0);
    dtpShifting->setDate(today);
}

void StackTransferGrid::ShowDetails(const std::vector<StackTransfer::Line>& lines)
{
    setRows(0);
    for (const StackTransfer::Line& line : lines) {
        const int row = appendRow();
        setNumber(row, LineId, line.depositLine);
        setNumber(row, GodownId, line.from.godown.id);
        setNumber(row, StackId, line.from.stack.id);
        setCell(row, Godown, line.from.godown.text);
        setCell(row, Stack, line.from.stack.text);
        setCell(row, Block, line.from.block);
    }
    renumber(Serial);
    moveCursorTo(0, GodownTo);
}

std::vector<StackTransfer::Line> StackTransferGrid::lines() const
{
    std::vector<StackTransfer::Line> all;
    for (int row = 0; row < rows(); ++row)
        all.push_back({.depositLine = id(row, LineId),
                       .from = {{id(row, GodownId)}, {id(row, StackId)}, cell(row, Block)},
                       .to = {{id(row, GodownToId)}, {id(row, StackToId)}, cell(row, BlockTo)},
                       .date = readDate(cell(row, Date))});
    return all;
}

} // namespace zovrek
