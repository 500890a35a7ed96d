#include "deposit/ui/goods_grid.h"

namespace zovrek {

namespace {

std::vector<GridColumn> goodsColumns()
{
    const auto text = [](const char* heading, int characters) {
        return GridColumn{heading, characters, GridColumn::Text, true};
    };
    const auto figure = [](const char* heading, int characters) {
        return GridColumn{heading, characters, GridColumn::Figure, true, NumericKeyFilter};
    };
    const GridColumn hidden{.kind = GridColumn::Hidden};
    return {{.heading = "No", .characters = 2, .fixed = true},
            text("ITEM", 18),
            text("GRADE", 8),
            figure("BAGS", 6),
            figure("WEIGHT", 8),
            figure("COST", 7),
            {"TOTAL", 9, GridColumn::Figure},
            figure("MOIST", 5),
            {"STACK", 8},
            text("BLOCK", 6),
            text("FROM", 12),
            text("TO date", 12),
            text("REMARK", 16),
            hidden,
            hidden,
            hidden};
}

} // namespace

GoodsGrid::GoodsGrid(EntryWindow& window, Context& context, DepositStore& store,
                     std::function<QDate()> receiptDate)
    : window_(window), context_(context), store_(store), receiptDate_(std::move(receiptDate)),
      vsFlexDetails(window.make<EntryGrid>("vsFlexDetails", goodsColumns()))
{
    vsFlexDetails->onKeyDown = [this](const QKeyEvent& event) { return keyDown(event); };
    vsFlexDetails->keys[Qt::Key_Return] = [this] { enterCell(); };
    vsFlexDetails->keys[Qt::Key_Delete] = [this] { deleteRow(); };
    vsFlexDetails->afterEdit = [this](int row, int column) { cellEdited(row, column); };
    vsFlexDetails->onEnter = [this] { fillDefaults(vsFlexDetails->row()); };
    vsFlexDetails->onLeave = [this] { offerRow(); };
    connectList(item_);
    connectList(grade_);
    stackChooser_.onChosen = [this](const ListEntry& stack) {
        setEntry(vsFlexDetails->row(), Stack, StackId, stack);
        completeRow(vsFlexDetails->row());
    };
    stackChooser_.onDone = [this](bool chosen) { returnTo(chosen ? Block : Stack); };
}

void GoodsGrid::fillLists()
{
    MinMonths = store_.MinMonths();
    item_.list->FillList(lookups::items.entries(context_.db));
    grade_.list->FillList(lookups::grades.entries(context_.db));
    stackChooser_.fillGodowns();
}

void GoodsGrid::ClearGrid()
{
    FillGridItems({});
    offerRow();
    vsFlexDetails->moveCursorTo(0, Item);
}

void GoodsGrid::FillGridItems(const std::vector<GoodsLine>& lines)
{
    vsFlexDetails->setRows(0);
    const auto shownDate = [](QDate date) { return date.isValid() ? dateText(date) : " / / "; };
    for (const GoodsLine& line : lines)
        vsFlexDetails->appendRow({"", line.item.text, line.grade.text, line.bags.text(), line.weight.text(),
                                  line.rate.text(), line.value.text(), line.moisture.text(), line.stack.text,
                                  line.block, shownDate(line.storage.from), shownDate(line.storage.to),
                                  line.remark, QString::number(line.item.id), QString::number(line.grade.id),
                                  QString::number(line.stack.id)});
    vsFlexDetails->renumber();
    vsFlexDetails->moveCursorTo(0, Item);
}

std::vector<GoodsLine> GoodsGrid::read() const
{
    std::vector<GoodsLine> lines;
    for (int row = 0; row < vsFlexDetails->rows(); ++row)
        if (holdsGoods(row))
            lines.push_back(lineIn(row));
    return lines;
}

bool GoodsGrid::validate()
{
    static const std::map<LineFault, Column> cellOf{{LineFault::NoItem, Item},
                                                    {LineFault::NoGrade, Grade},
                                                    {LineFault::NoStack, Stack},
                                                    {LineFault::NoFromDate, From},
                                                    {LineFault::NoToDate, To}};
    for (int row = 0; row < vsFlexDetails->rows(); ++row) {
        if (const std::optional<LineFault> fault = faultOf(lineIn(row)); fault && holdsGoods(row)) {
            window_.tell(messageOf(*fault));
            vsFlexDetails->moveCursorTo(row, cellOf.at(*fault));
            window_.focus(vsFlexDetails);
            return false;
        }
    }
    return true;
}

bool GoodsGrid::keyDown(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Down && keysMayAddRows())
        offerRow();
    fillDefaults(vsFlexDetails->row());
    return false;
}

void GoodsGrid::enterCell()
{
    const int row = vsFlexDetails->row(), column = vsFlexDetails->col();
    if (column == Item || column == Grade)
        openList(column == Item ? item_ : grade_);
    else if (column == Stack)
        stackChooser_.open(vsFlexDetails->viewport(), vsFlexDetails->cellRect(row, column));
    else if (column == Remark)
        enterRemark();
    else
        vsFlexDetails->moveCursorTo(row, column + 1);
}

void GoodsGrid::enterRemark()
{
    if (!keysMayAddRows())
        return;
    const int row = vsFlexDetails->row();
    if (row == vsFlexDetails->rows() - 1)
        offerRow();
    vsFlexDetails->moveCursorTo(std::min(row + 1, vsFlexDetails->rows() - 1), Item);
    fillDefaults(vsFlexDetails->row());
}

void GoodsGrid::deleteRow()
{
    const int row = vsFlexDetails->row();
    const bool emptyEntryRow = row == vsFlexDetails->rows() - 1 && !holdsGoods(row) && !filled(row, Item) &&
                               !filled(row, Grade) && !filled(row, Stack);
    if (emptyEntryRow || !window_.ask(messages::deleteGridRow))
        return;
    vsFlexDetails->DeleteGridRow(row);
    vsFlexDetails->renumber();
    if (vsFlexDetails->rows() == 0)
        ClearGrid();
}

bool GoodsGrid::keysMayAddRows() const
{
    const std::optional<int> most = store_.kind().rowsByKeyboard;
    return !most || vsFlexDetails->rows() < *most;
}

// Adds an empty row, unless the last one is still to be filled.
void GoodsGrid::offerRow()
{
    if (const int rows = vsFlexDetails->rows(); rows == 0 || complete(rows - 1))
        vsFlexDetails->appendRow({QString::number(rows + 1)});
}

void GoodsGrid::connectList(const Pick& pick)
{
    pick.list->onTake = [this, pick] {
        take(pick);
        returnTo(pick.next);
    };
    pick.list->keys[Qt::Key_Escape] = pick.list->keys[Qt::Key_Tab] = [this, pick] { returnTo(pick.next); };
    // Left without a choice, the list fills an empty cell but replaces nothing.
    pick.list->onLeave = [this, pick] {
        if (filled(vsFlexDetails->row(), pick.name))
            return;
        pick.list->chooseIndex(std::max(pick.list->chosenIndex(), 0));
        take(pick);
    };
}

void GoodsGrid::openList(const Pick& pick)
{
    if (!window_.check(pick.list->entryCount() > 0, messages::improperSelection))
        return;
    const int row = vsFlexDetails->row();
    if (filled(row, pick.name) && !pick.list->SelectByItemData(vsFlexDetails->id(row, pick.id)))
        pick.list->chooseIndex(pick.list->findPrefix(trimBlanks(vsFlexDetails->cell(row, pick.name))));
    const QRect cell = vsFlexDetails->cellRect(row, pick.name);
    pick.list->open(vsFlexDetails->viewport(), {cell.bottomLeft(), QSize{260, 190}});
}

void GoodsGrid::take(const Pick& pick)
{
    const int row = vsFlexDetails->row();
    const ListEntry entry = pick.list->requireChoice();
    setEntry(row, pick.name, pick.id, entry);
    if (pick.name == Item)
        vsFlexDetails->setNumber(row, Cost, store_.itemRate(entry.id));
    completeRow(row);
}

// A name that is in no master leaves the row without an id, so that it cannot be stored as the earlier one.
void GoodsGrid::lookUpTyped(const Pick& pick, int row)
{
    const QString typed = trimBlanks(vsFlexDetails->cell(row, pick.name));
    const bool unchanged = pick.list->SelectByItemData(vsFlexDetails->id(row, pick.id)) &&
                           pick.list->chosenText().compare(typed, Qt::CaseInsensitive) == 0;
    if (!unchanged)
        pick.list->chooseText(typed);
    setEntry(row, pick.name, pick.id, pick.list->chosen().value_or(ListEntry{0, typed}));
}

void GoodsGrid::returnTo(Column column)
{
    window_.focus(vsFlexDetails);
    vsFlexDetails->moveCursorTo(vsFlexDetails->row(), column);
}

void GoodsGrid::cellEdited(int row, int column)
{
    if (column == Item || column == Grade)
        lookUpTyped(column == Item ? item_ : grade_, row);
    else if (column == From || column == To)
        setDate(row, column, dateIn(row, column));
    completeRow(row);
}

void GoodsGrid::completeRow(int row)
{
    if (!complete(row))
        return;
    const Id item = vsFlexDetails->id(row, ItemId);
    if (!filled(row, Cost) && item != 0)
        vsFlexDetails->setNumber(row, Cost, store_.itemRate(item));
    vsFlexDetails->setNumber(
        row, Total,
        lineValue(store_.kind(), vsFlexDetails->number(row, Cost), vsFlexDetails->number(row, Weight)));
    if (window_.AddMode() && !filled(row, From)) {
        const Period storage = storagePeriod(receiptDate_(), MinMonths);
        setDate(row, From, storage.from);
        setDate(row, To, storage.to);
    }
}

void GoodsGrid::fillDefaults(int row)
{
    if (!window_.AddMode())
        return;
    if (!filled(row, Moist))
        vsFlexDetails->setCell(row, Moist, "12");
    if (!filled(row, Remark))
        vsFlexDetails->setCell(row, Remark, context_.DefaultWhrRemark);
}

void GoodsGrid::setEntry(int row, Column name, Column id, const ListEntry& entry)
{
    vsFlexDetails->setCell(row, name, entry.text);
    vsFlexDetails->setNumber(row, id, entry.id);
}

// An unreadable text stays, for the clerk to mend.
void GoodsGrid::setDate(int row, int column, QDate date)
{
    if (date.isValid())
        vsFlexDetails->setCell(row, column, dateText(date));
}

bool GoodsGrid::filled(int row, Column column) const
{
    return !vsFlexDetails->cell(row, column).isEmpty();
}

bool GoodsGrid::complete(int row) const
{
    return filled(row, Item) && filled(row, Grade) && filled(row, Stack);
}

bool GoodsGrid::holdsGoods(int row) const
{
    return complete(row) || !vsFlexDetails->number(row, Bags).isZero() ||
           !vsFlexDetails->number(row, Weight).isZero();
}

QDate GoodsGrid::dateIn(int row, int column) const
{
    return readDate(vsFlexDetails->cell(row, column), receiptDate_());
}

GoodsLine GoodsGrid::lineIn(int row) const
{
    const EntryGrid& cells = *vsFlexDetails;
    return {.item = {cells.id(row, ItemId), cells.cell(row, Item)},
            .grade = {cells.id(row, GradeId), cells.cell(row, Grade)},
            .stack = {cells.id(row, StackId), cells.cell(row, Stack)},
            .bags = cells.number(row, Bags),
            .weight = cells.number(row, Weight),
            .rate = cells.number(row, Cost),
            .moisture = cells.number(row, Moist),
            .block = trimBlanks(cells.cell(row, Block)),
            .storage = {dateIn(row, From), dateIn(row, To)},
            .remark = trimBlanks(cells.cell(row, Remark))};
}

} // namespace zovrek
