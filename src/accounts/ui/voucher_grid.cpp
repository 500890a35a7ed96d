#include "accounts/ui/voucher_grid.h"

#include "forms/form.h"

#include <QGuiApplication>

namespace zovrek {

namespace {

std::vector<GridColumn> voucherColumns(int firstFree, bool amountsEditable)
{
    std::vector<GridColumn> columns{{"Account Head", 26},
                                    {"", 0, GridColumn::Hidden},
                                    {"Opening", 14, GridColumn::Figure},
                                    {"Dr/Cr", 5},
                                    {"Debit", 12, GridColumn::Figure, amountsEditable, amountKeyFilter},
                                    {"Credit", 12, GridColumn::Figure, amountsEditable, amountKeyFilter}};
    for (int column = 0; column < firstFree; ++column)
        columns[column].fixed = true;
    return columns;
}

QString amountCell(Decimal amount)
{
    return journalAmount(amount) > 0 ? amount.fixed(2) : "";
}

} // namespace

VoucherGrid::VoucherGrid(Column firstFree, bool amountsEditable)
    : EntryGrid(voucherColumns(firstFree, amountsEditable)), firstFree_(firstFree)
{
    setBold(this);
    mayEdit = [this](int row, int) { return isLine(row); };
    afterEdit = [this](int row, int column) {
        setCell(row, column, amountCell(number(row, column)));
        fire(onAmountChange);
    };
}

void VoucherGrid::ClearGrid()
{
    setRows(0);
    appendRow();
}

void VoucherGrid::addLine(const PostingLine& line, const LedgerBalance& ledger)
{
    const QString amount = amountCell(line.amount);
    setRows(LineCount());
    appendRow({ledger.name, QString::number(line.ledger), balanceText(ledger.debitLessCredit),
               sideText(line.side), line.side == Side::Debit ? amount : "",
               line.side == Side::Credit ? amount : ""});
    appendRow();
}

std::vector<PostingLine> VoucherGrid::lines() const
{
    std::vector<PostingLine> lines;
    for (int row = 0; row < LineCount(); ++row) {
        const Decimal debit = number(row, Debit), credit = number(row, Credit);
        if (debit > 0)
            lines.push_back({id(row, LedgerId), debit, Side::Debit});
        if (credit > 0 || debit.isZero())
            lines.push_back({id(row, LedgerId), credit, Side::Credit});
    }
    return lines;
}

void VoucherGrid::gotFocus()
{
    // A click names its own cell, which must not be scrolled away from under it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        moveCursorTo(std::max(LineCount() - 1, 0), std::max<int>(col(), firstFree_));
    EntryGrid::gotFocus();
}

void VoucherGrid::enterPressed()
{
    if (!isLine(row()))
        form().moveOn();
    else if (col() >= Debit)
        moveCursorTo(row() + 1, firstFree_);
    else
        EntryGrid::enterPressed();
}

void VoucherGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Right && !editing() && col() == Credit && isLine(row()))
        moveCursorTo(row() + 1, firstFree_);
    else
        EntryGrid::keyPressEvent(event);
}

// A fixed cell takes no cursor, yet a click on a line's name means that line: Delete must not find another.
void VoucherGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex clicked = indexAt(event->pos());
    if (clicked.column() >= firstFree_)
        EntryGrid::mousePressEvent(event);
    else
        moveCursorTo(clicked.isValid() ? clicked.row() : LineCount(), firstFree_);
}

} // namespace zovrek
