#include "forms/entry_grid.h"

#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace zovrek {

class EntryGrid::Model : public QAbstractTableModel {
public:
    Model(std::vector<GridColumn> columns, QObject* parent)
        : QAbstractTableModel(parent), columns(std::move(columns))
    {
    }

    void append(QStringList texts)
    {
        beginInsertRows({}, rowCount(), rowCount());
        texts.resize(columnCount());
        cells.push_back(std::move(texts));
        endInsertRows();
    }

    void remove(int first, int last)
    {
        beginRemoveRows({}, first, last);
        cells.erase(cells.begin() + first, cells.begin() + last + 1);
        endRemoveRows();
    }

    void set(int row, int column, const QString& text)
    {
        cells[row][column] = text;
        Q_EMIT dataChanged(index(row, column), index(row, column));
    }

    Qt::Alignment alignment(int column) const
    {
        return (columns[column].kind == GridColumn::Figure ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(cells.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns.size()); }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() && columns[index.column()].fixed ? Qt::NoItemFlags
                                                                : QAbstractTableModel::flags(index);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return cells[index.row()][index.column()];
        if (role == Qt::BackgroundRole && columns[index.column()].fixed)
            return QApplication::palette().window();
        return role == Qt::TextAlignmentRole ? alignment(index.column()).toInt() : QVariant{};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return columns[section].heading;
        return role == Qt::TextAlignmentRole ? alignment(section).toInt() : QVariant{};
    }

    std::vector<GridColumn> columns;
    std::vector<QStringList> cells;
};

EntryGrid::EntryGrid(std::vector<GridColumn> columns)
    : model_(new Model{std::move(columns), this}), editor_(new QLineEdit{viewport()})
{
    showsFocusColour = false;
    prepareTable(this);
    setModel(model_);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setStretchLastSection(false);
    for (int column = 0; column < model_->columnCount(); ++column)
        setColumnHidden(column, model_->columns[column].kind == GridColumn::Hidden);

    // The cursor stands out only while the grid has the focus.
    QPalette cursor = palette();
    cursor.setColor(QPalette::Highlight, Qt::transparent);
    cursor.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(cursor);

    QPalette typing = QApplication::palette();
    typing.setColor(QPalette::Base, colours::focus);
    typing.setColor(QPalette::Highlight, typing.color(QPalette::Highlight));
    typing.setColor(QPalette::HighlightedText, Qt::white);
    editor_->setPalette(typing);
    editor_->setFrame(false);
    editor_->hide();
    connect(this, &QTableView::doubleClicked, this, [this] { startEdit(); });
}

int EntryGrid::rows() const
{
    return model_->rowCount();
}

void EntryGrid::setRows(int count)
{
    const QScopedValueRollback reshaping{reshaping_, true};
    closeCell();
    if (count < rows())
        model_->remove(count, rows() - 1);
    while (rows() < count)
        model_->append({});
    if (count == 0)
        fitColumns();
}

int EntryGrid::appendRow(const QStringList& cells)
{
    model_->append(cells);
    fitColumns();
    return rows() - 1;
}

void EntryGrid::DeleteGridRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    const QScopedValueRollback reshaping{reshaping_, true};
    const int cursorRow = this->row(), cursorColumn = col();
    closeCell();
    model_->remove(row, row);
    moveCursorTo(std::min(cursorRow, rows() - 1), cursorColumn);
}

void EntryGrid::renumber(int column)
{
    for (int row = 0; row < rows(); ++row)
        setNumber(row, column, row + 1);
}

QString EntryGrid::cell(int row, int column) const
{
    return model_->hasIndex(row, column) ? model_->cells[row][column] : QString();
}

void EntryGrid::setCell(int row, int column, const QString& text)
{
    if (!model_->hasIndex(row, column))
        return;
    model_->set(row, column, text);
    if (model_->columns[column].kind == GridColumn::Figure)
        fitColumns();
}

void EntryGrid::moveCursorTo(int row, int column)
{
    setCurrentIndex(model_->index(row, column));
}

QRect EntryGrid::cellRect(int row, int column) const
{
    return visualRect(model_->index(row, column));
}

bool EntryGrid::startEdit()
{
    if (editing())
        return true;
    if (!currentIndex().isValid() || !model_->columns[col()].editable || (mayEdit && !mayEdit(row(), col())))
        return false;
    edited_ = currentIndex();
    scrollTo(edited_);
    setKeyFilter(editor_, model_->columns[col()].filter);
    editor_->setAlignment(model_->alignment(col()));
    editor_->setText(cell(row(), col()));
    editor_->selectAll();
    editor_->setGeometry(visualRect(edited_));
    editor_->show();
    editor_->setFocus();
    // A click on the heading, a scroll bar or the empty ground must not take the keyboard from the cell.
    setFocusProxy(editor_);
    return true;
}

void EntryGrid::closeCell()
{
    if (!editing())
        return;
    edited_ = QModelIndex{};
    setFocusProxy(nullptr);
    if (form().focusWidget() == editor_)
        setFocus();
    editor_->hide();
}

void EntryGrid::commitEdit()
{
    if (!editing())
        return;
    const int row = edited_.row(), column = edited_.column();
    closeCell();
    setCell(row, column, editor_->text());
    if (afterEdit)
        fire([=, this] { afterEdit(row, column); });
}

bool EntryGrid::commitInput(bool)
{
    commitEdit();
    return true;
}

void EntryGrid::showCursor(bool shown)
{
    QPalette cursor = palette();
    cursor.setColor(QPalette::Highlight, shown ? colours::focus : QColor(Qt::transparent));
    setPalette(cursor);
}

void EntryGrid::gotFocus()
{
    showCursor(true);
    const auto first = std::ranges::find_if(model_->columns, [](const GridColumn& column) {
        return !column.fixed && column.kind != GridColumn::Hidden;
    });
    const QModelIndex cursor = currentIndex().isValid()
                                   ? currentIndex()
                                   : model_->index(0, static_cast<int>(first - model_->columns.begin()));
    selectionModel()->setCurrentIndex(cursor, QItemSelectionModel::ClearAndSelect);
}

Control::KeyUse EntryGrid::previewKey(QKeyEvent& event)
{
    if (!editing())
        return KeyUse::ForHooks;
    const int key = keyOf(event);
    if (key == Qt::Key_Escape) {
        closeCell();
        return KeyUse::Used;
    }
    const bool endsEdit = key == Qt::Key_Return || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                          key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                          key == Qt::Key_PageDown || (key >= Qt::Key_F1 && key <= Qt::Key_F12) ||
                          (key == Qt::Key_Right && editor_->cursorPosition() == editor_->text().size() &&
                           !editor_->hasSelectedText());
    if (!endsEdit)
        return KeyUse::ForWidget;
    commitEdit();
    if (form().current() == this)
        QCoreApplication::sendEvent(this, &event);
    return KeyUse::Used;
}

void EntryGrid::enterPressed()
{
    if (const QModelIndex next = moveCursor(MoveRight, {}); next.isValid())
        setCurrentIndex(next);
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    // What the cell's editor has no use for comes up to here.
    if (editing())
        return;
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    const KeyFilter filter = currentIndex().isValid() ? model_->columns[col()].filter : nullptr;
    if (event->key() == Qt::Key_F2) {
        startEdit();
    } else if (plain && (typed.isPrint() || event->key() == Qt::Key_Backspace)) {
        if ((!filter || filter(typed)) && startEdit())
            editor_->event(event);
    } else {
        QTableView::keyPressEvent(event);
    }
    event->accept();
}

void EntryGrid::inputMethodEvent(QInputMethodEvent* event)
{
    if (!(event->commitString() + event->preeditString()).isEmpty() && startEdit())
        editor_->event(event);
}

void EntryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    setAttribute(Qt::WA_InputMethodEnabled);
    if (reshaping_)
        return;
    const int row = previous.row(), column = previous.column();
    commitEdit();
    if (onLeaveCell && row >= 0 && row < rows())
        fire([=, this] { onLeaveCell(row, column); });
}

int EntryGrid::leastWidth(int column) const
{
    const GridColumn& description = model_->columns[column];
    if (description.kind == GridColumn::Hidden)
        return 0;
    const QFontMetrics metrics = fontMetrics();
    return std::max(metrics.horizontalAdvance(description.heading),
                    metrics.horizontalAdvance('0') * description.characters) +
           cellPadding;
}

// A figure is never cut: its column grows, and the text columns give way.
void EntryGrid::fitColumns()
{
    std::vector<int> widths;
    int spare = viewport()->width(), shares = 0;
    const auto share = [](const GridColumn& column) {
        return column.kind == GridColumn::Text && column.characters > 5 ? column.characters : 0;
    };
    for (int column = 0; column < model_->columnCount(); ++column) {
        int width = leastWidth(column);
        if (model_->columns[column].kind == GridColumn::Figure)
            for (const QStringList& cells : model_->cells)
                width =
                    std::max(width, fontMetrics().horizontalAdvance(cells[column].left(20)) + cellPadding);
        widths.push_back(width);
        spare -= width;
        shares += share(model_->columns[column]);
    }
    spare = std::max(spare, 0);
    for (int column = 0; column < model_->columnCount(); ++column) {
        const int own = share(model_->columns[column]);
        const int extra = own > 0 ? spare * own / shares : 0;
        spare -= extra;
        shares -= own;
        if (widths[column] > 0)
            setColumnWidth(column, widths[column] + extra);
    }
}

void EntryGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void EntryGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (editing())
        editor_->setGeometry(visualRect(edited_));
}

QSize EntryGrid::minimumSizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column)
        width += leastWidth(column);
    return {width, verticalHeader()->defaultSectionSize() * 5};
}

QSize EntryGrid::sizeHint() const
{
    return minimumSizeHint();
}

} // namespace zovrek
