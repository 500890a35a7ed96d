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
    onKeyDown = [this](const QKeyEvent&) {
        setNumber(row(), 0, row() + 1);
        return false;
    };
    ClearGrid();
}

std::vector<int> LineGrid::lineRows() const
{
    std::vector<int> lines;
    for (int row = 0; row < rows(); ++row)
        if (isLine(row))
            lines.push_back(row);
    return lines;
}

void LineGrid::ClearGrid()
{
    setRows(0);
    if (ending_ == EmptyRow)
        appendRow();
}

void LineGrid::addLine(Id id, const QStringList& cells)
{
    if (ending_ == EmptyRow)
        setRows(rows() - 1);
    appendRow(QStringList{QString::number(rows() + 1), QString::number(id)} + cells);
    if (ending_ == EmptyRow)
        appendRow();
    if (isEnabled())
        scrollToBottom();
}

void LineGrid::deleteLine()
{
    if (!form().ask(messages::deleteGridRow) || !isLine(row()))
        return;
    DeleteGridRow(row());
    renumber();
}

} // namespace zovrek
