#include "fumigation/ui/line_grid.h"

#include "forms/form.h"

namespace zovrek {

namespace {

std::vector<GridColumn> numbered(std::vector<GridColumn> columns)
{
    columns.insert(columns.begin(), {fixedColumn("NO", 3), hiddenColumn});
    return columns;
}

} // namespace

LineGrid::LineGrid(std::vector<GridColumn> columns, Ending ending)
    : EntryGrid(numbered(std::move(columns))), ending_(ending)
{
    keys[Qt::Key_Delete] = [this] { deleteLine(); };
    ClearGrid();
}

void LineGrid::ClearGrid()
{
    setRows(0);
    if (ending_ == EmptyRow)
        appendRow();
}

void LineGrid::addLine(Id id, const QStringList& cells)
{
    setRows(LineCount());
    appendRow(QStringList{QString::number(rows() + 1), QString::number(id)} + cells);
    if (ending_ == EmptyRow)
        appendRow();
    if (isEnabled())
        scrollToBottom();
}

void LineGrid::deleteLine()
{
    if (!form().ask({"Do you want to delete this Entry..", "Confermation"}) || row() >= LineCount())
        return;
    DeleteGridRow(row());
    for (int line = 0; line < LineCount(); ++line)
        setNumber(line, 0, line + 1);
}

} // namespace zovrek
