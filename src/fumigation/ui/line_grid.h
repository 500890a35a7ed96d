#pragma once

#include "forms/entry_grid.h"

namespace zovrek {

// Numbered lines, each with an id in its hidden second column. Delete removes a line after a question.
class LineGrid : public EntryGrid {
public:
    enum Ending { LastLine, EmptyRow };

    // The line number and the id come before these columns.
    static constexpr int idColumn = 1;
    LineGrid(std::vector<GridColumn> columns, Ending ending);

    // The rows that hold an id.
    std::vector<int> lineRows() const;
    void ClearGrid();
    // At the end of the grid. The cells are those that follow the id.
    void addLine(Id id, const QStringList& cells);

private:
    bool isLine(int row) const { return !cell(row, idColumn).isEmpty(); }
    void deleteLine();

    Ending ending_;
};

// A column that cannot be edited and on which the cursor never rests.
inline GridColumn fixedColumn(const QString& heading, int characters)
{
    return {.heading = heading, .characters = characters, .fixed = true};
}

inline GridColumn typedColumn(const QString& heading, int characters,
                              GridColumn::Kind kind = GridColumn::Figure)
{
    return {heading, characters, kind, true, NumericKeyFilter};
}

inline const GridColumn hiddenColumn{.kind = GridColumn::Hidden};

} // namespace zovrek
