#pragma once

#include "printing/layout.h"
#include "printing/ui/typesetter.h"

#include <QColor>
#include <QRectF>

class QPagedPaintDevice;

namespace zovrek {

// Rows laid out on A4 pages. Making it only decides what goes on which page; a page's texts and totals are
// worked out when that page is asked for.
class Report {
public:
    // Throws Error when the layout is faulty or does not fit the rows.
    Report(QString name, const QString& layoutText, Rows rows, const TextFields& fields = {},
           PictureSource pictures = {});

    const QString& name() const { return name_; }
    const Rows& rows() const { return rows_; }
    bool landscape() const { return layout_.landscape; }
    // In points.
    QSizeF pageSize() const;
    int pageCount() const { return static_cast<int>(pageStarts_.size()); }

    // Pages count from 0. The painter's unit is the point.
    void paintPage(QPainter& painter, int page) const;
    // What the page says: a line for each printed line, with " | " between its non-empty cells.
    QString pageText(int page) const;
    // Throws Error when the device cannot be written.
    void print(QPagedPaintDevice& device, int firstPage, int lastPage) const;
    void writePdf(const QString& path) const;

private:
    // One strip across the page.
    struct Block {
        enum Kind : std::uint8_t { BandLine, ColumnHeadings, GroupHeading, Detail, Total, NoRows };

        Kind kind;
        std::int8_t level = -1; // of a group; -1 is the whole table
        bool continued = false;
        Scope scope;
        float height = 0;
        const Layout::Line* line = nullptr;
    };

    // A cell with its place (from the strip's top left) and its text.
    struct SetCell {
        QRectF place;
        Layout::Style style;
        QStringList lines;
        QStringList label;
        QByteArray picture;
        bool box = false;
        bool shade = false;
        bool overline = false;
    };

    struct Strip {
        std::vector<SetCell> cells;
        double height = 0;
        bool rule = false;
    };

    void paginate();
    void addRecord(Scope record);
    std::vector<Block> blocksOf(const Layout::Band& band, Scope scope) const;
    void addGroups(int level, Scope scope);
    void add(const Block& block);
    void allowBreak();
    void startPage(const std::vector<Block>& headings);
    void put(const Block& block);
    Block measured(Block block) const;
    int runEnd(const Formula& key, int from, int end) const;
    double heightOf(const Block& block) const;
    double cellHeight(std::size_t column, const Scope& scope) const;

    Strip set(const Block& block) const;
    Strip setLine(const Layout::Line& line, const Scope& scope) const;
    Strip setHeadings() const;
    Strip setDetail(const Scope& scope) const;
    Strip setTotal(const Block& block) const;
    SetCell setText(const QString& text, Layout::Style style, double left, double width) const;
    SetCell setCell(const Layout::Cell& cell, const Scope& scope, double left, double width) const;
    Strip finish(std::vector<SetCell> cells, double leastHeight = 0) const;
    const std::vector<Strip>& stripsOf(int page) const;
    void paint(QPainter& painter, const SetCell& cell) const;
    QString pageNumber(int page) const;
    double bodyWidth() const;
    double bodyHeight() const;

    QString name_;
    Rows rows_;
    PictureSource pictures_;
    Layout layout_;
    Typesetter typesetter_;
    std::vector<double> edges_; // of the table's columns
    std::vector<Block> blocks_;
    std::vector<std::size_t> pageStarts_;
    // Scrolling paints the same few pages over and over, and a total may take every row to work out.
    mutable std::map<int, std::vector<Strip>> recentPages_;

    // While paginating.
    double used_ = 0;
    std::size_t bodyStart_ = 0; // the page's first block after its headings
    // For each column, the heights of the stored texts that wrap: a long table repeats them.
    mutable std::vector<std::unordered_map<std::string_view, double>> wrappedHeights_;
    std::vector<Block> pageHead_;
    std::vector<Block> repeated_; // the headings that a new page starts with
    // The last place where the page may end, and the headings that would follow it.
    std::size_t breakAt_ = 0;
    std::vector<Block> repeatedAtBreak_;
};

} // namespace zovrek
