#include "delivery/ui/delivery_grid.h"

#include "forms/form.h"

#include <QGuiApplication>

namespace zovrek {

namespace {

enum DeliveryColumn {
    No,
    Item,
    Grade,
    Stack,
    Bags,
    BagsLeft,
    Weight,
    WeightLeft,
    Cost,
    Total,
    From,
    To,
    Rent,
    Discount,
    Amount,
    Remark,
    ItemId,
    GradeId,
    StackId,
    Block,
    Moisture,
    ColumnCount
};

GridColumn typedFigure(const QString& heading, int characters)
{
    return {heading, characters, GridColumn::Figure, true, NumericKeyFilter};
}

const std::vector<GridColumn>& deliveryColumns()
{
    static const GridColumn hidden{.kind = GridColumn::Hidden};
    static const std::vector<GridColumn> columns{
        {.heading = "No", .characters = 2, .kind = GridColumn::Figure, .fixed = true},
        {"ITEM", 23},
        {"GRADE", 7},
        {"STACK", 7},
        typedFigure("BAGS", 6),
        {"LEFT", 6, GridColumn::Figure},
        typedFigure("WEIGHT", 8),
        {"LEFT", 8, GridColumn::Figure},
        {"COST", 7, GridColumn::Figure},
        {"TOTAL", 11, GridColumn::Figure},
        {"FROM", 12},
        {"TO", 12, GridColumn::Text, true},
        typedFigure("RENT", 5),
        typedFigure("DISC.", 6),
        {"VALUE", 7, GridColumn::Figure},
        {"REMARK", 17, GridColumn::Text, true},
        hidden,
        hidden,
        hidden,
        hidden,
        hidden};
    return columns;
}

QString textOf(const std::optional<Decimal>& number)
{
    return number ? number->text() : QString();
}

QStringList cellsOf(const DeliveryLine& line)
{
    const bool proposed = line.left.has_value();
    const QString dateFormat = proposed ? documentDateFormat : shortDateFormat;
    QStringList cells(ColumnCount);
    cells[Item] = line.item.text;
    cells[Grade] = line.grade.text;
    cells[Stack] = line.stack.text;
    cells[Bags] = line.delivered.bags.text();
    cells[Weight] = line.delivered.weight.text();
    cells[Cost] = line.rate.text();
    cells[From] = dateText(line.stored.from, dateFormat);
    cells[To] = dateText(line.stored.to, dateFormat);
    cells[Rent] = line.rentRate.text();
    cells[Amount] = textOf(line.rent);
    cells[Remark] = line.remark;
    cells[ItemId] = QString::number(line.item.id);
    cells[GradeId] = QString::number(line.grade.id);
    cells[StackId] = QString::number(line.stack.id);
    cells[Block] = line.block;
    cells[Moisture] = textOf(line.moisture);
    if (proposed) {
        cells[BagsLeft] = line.left->bags.text();
        cells[WeightLeft] = line.left->weight.text();
        cells[Total] = line.valueOf(*line.left).text();
    } else {
        cells[Discount] = line.discount.text();
    }
    return cells;
}

} // namespace

DeliveryGrid::DeliveryGrid(RentOf rentOf) : EntryGrid(deliveryColumns()), rentOf_(std::move(rentOf))
{
    // A click places the cursor itself, and the rows must not scroll away under it.
    onEnter = [this] { moveCursorTo(QGuiApplication::mouseButtons() == Qt::NoButton ? 0 : -1, Item); };
    // A saved rent stands until its line is changed: the tariff may be another by now.
    onLeaveCell = [this](int row, int) {
        const bool saved = cell(row, BagsLeft).isEmpty();
        if (!saved)
            ComputeRowRent(row);
    };
    // The cursor may never leave the cell that was changed last.
    afterEdit = [this](int row, int column) {
        if (column != Remark)
            ComputeRowRent(row);
    };
    keys[Qt::Key_Return] = keys[Qt::Key_Tab] = [this] { walk(true); };
    keys[Qt::Key_Backtab] = [this] { walk(false); };
    keys[Qt::Key_Delete] = [this] { deleteLine(); };
}

void DeliveryGrid::ClearGrid()
{
    setRows(0);
    setRows(1);
}

void DeliveryGrid::FillGridItems(const std::vector<DeliveryLine>& lines)
{
    setRows(0);
    for (const DeliveryLine& line : lines)
        appendRow(cellsOf(line));
    renumber(No);
}

DeliveryLine DeliveryGrid::line(int row) const
{
    const auto filled = [&](int column) {
        return cell(row, column).isEmpty() ? std::nullopt : std::optional{number(row, column)};
    };
    return {.item = {id(row, ItemId), cell(row, Item)},
            .grade = {id(row, GradeId), cell(row, Grade)},
            .stack = {id(row, StackId), cell(row, Stack)},
            .rate = number(row, Cost),
            .delivered = {number(row, Bags), number(row, Weight)},
            .stored = {readDate(cell(row, From)), readDate(cell(row, To))},
            .rentRate = number(row, Rent),
            .discount = number(row, Discount),
            .rent = filled(Amount),
            .remark = cell(row, Remark),
            .block = cell(row, Block),
            .moisture = filled(Moisture)};
}

std::vector<DeliveryLine> DeliveryGrid::lines() const
{
    std::vector<DeliveryLine> all;
    for (int row = 0; row < rows(); ++row)
        all.push_back(line(row));
    return all;
}

void DeliveryGrid::ComputeRowRent(int row)
{
    // Emptied first: should the computation fail, the save must not find the rent of other figures here.
    const QString before = cell(row, Amount);
    setCell(row, Amount, {});
    const std::optional<Decimal> rent = rentOf_(line(row));
    setCell(row, Amount, rent ? rent->text() : before);
}

void DeliveryGrid::walk(bool forward)
{
    const int step = forward ? 1 : -1;
    const int start = row() < 0 ? 0 : row() * ColumnCount + col();
    for (int at = start + step; at >= 0 && at < rows() * ColumnCount; at += step)
        if (deliveryColumns()[at % ColumnCount].editable)
            return moveCursorTo(at / ColumnCount, at % ColumnCount);
    form().moveOn(forward);
}

void DeliveryGrid::deleteLine()
{
    if (!form().ask(messages::deleteGridRow))
        return;
    DeleteGridRow(row());
    renumber(No);
}

} // namespace zovrek
