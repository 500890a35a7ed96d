#pragma once

#include "common/decimal.h"
#include "common/list_entry.h"
#include "common/text.h"
#include "forms/control.h"

#include <QTableView>

class QLineEdit;

namespace zovrek {

struct GridColumn {
    enum Kind {
        Text,
        Figure, // right-aligned
        Hidden, // for ids
    };

    QString heading;
    int characters = 0; // its least width; spare room goes to the text columns
    Kind kind = Text;
    bool editable = false;
    KeyFilter filter = nullptr;
    // Drawn like the heading; the cursor never rests on it.
    bool fixed = false;
};

// The lines of a document, as cells of text. Rows and columns count from 0; the heading is no row.
//
// Typing, F2 or a double-click opens the current cell for editing. Esc drops the edit. Enter, Tab, Up, Down
// and the function keys commit it and then act as they do outside an edit, so the hooks `keys` and
// `onKeyDown` never see a half-typed cell. Enter without a hook moves one cell to the right.
class EntryGrid : public QTableView, public Control {
public:
    using CellHook = std::function<void(int row, int column)>;

    explicit EntryGrid(std::vector<GridColumn> columns);

    // The user has committed an edit of this cell.
    CellHook afterEdit;
    // The cursor has left this cell for another.
    CellHook onLeaveCell;
    // Narrows the columns' `editable`.
    std::function<bool(int row, int column)> mayEdit;

    int rows() const;
    // Cuts the grid or adds empty rows.
    void setRows(int count);
    // Returns the new row's index.
    int appendRow(const QStringList& cells = {});
    void DeleteGridRow(int row);
    // Writes 1, 2, 3... into that column.
    void renumber(int column = 0);

    // A cell outside the grid reads as empty and is not written.
    QString cell(int row, int column) const;
    Decimal number(int row, int column) const { return Decimal::read(cell(row, column)); }
    Id id(int row, int column) const { return cell(row, column).toLongLong(); }
    void setCell(int row, int column, const QString& text);
    void setNumber(int row, int column, Decimal number) { setCell(row, column, number.text()); }

    // -1 when there is no current cell.
    int row() const { return currentIndex().row(); }
    int col() const { return currentIndex().column(); }
    void moveCursorTo(int row, int column);
    // In the coordinates of viewport(), for a list that opens at the cell.
    QRect cellRect(int row, int column) const;

    bool editing() const { return edited_.isValid(); }
    void commitEdit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    KeyUse previewKey(QKeyEvent& event) override;
    void enterPressed() override;
    bool commitInput(bool complain) override;
    void gotFocus() override;
    void lostFocus() override { showCursor(false); }

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    static constexpr int cellPadding = 10;

    bool startEdit();
    void closeCell();
    void showCursor(bool shown);
    int leastWidth(int column) const;
    void fitColumns();

    Model* model_;
    QLineEdit* editor_;
    QPersistentModelIndex edited_;
    bool reshaping_ = false;
};

} // namespace zovrek
