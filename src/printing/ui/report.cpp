#include "printing/ui/report.h"

#include "common/error.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zovrek {

namespace {

constexpr QSizeF a4{595, 842};
constexpr double margin = 30;
constexpr double footerHeight = 16;
constexpr double padX = 3, padY = 1.5;
// However long a text, its cell leaves room for the headings of its page.
constexpr double tallestText = 330;
constexpr std::size_t pagesKept = 12;

const QColor ruleColour{110, 110, 110}, shadeColour{232, 232, 232}, labelColour{80, 80, 80};

Layout::Style labelStyle(Layout::Style of)
{
    return {7, false, of.align};
}

} // namespace

Report::Report(QString name, const QString& layoutText, Rows rows, const TextFields& fields,
               PictureSource pictures)
    : name_(std::move(name)), rows_(std::move(rows)), pictures_(std::move(pictures)),
      layout_(readLayout(name_, layoutText, rows_, fields))
{
    double shares = 0;
    for (const Layout::Column& column : layout_.columns)
        shares += column.width;
    edges_.push_back(0);
    for (const Layout::Column& column : layout_.columns)
        edges_.push_back(edges_.back() + bodyWidth() * column.width / shares);
    wrappedHeights_.resize(layout_.columns.size());
    paginate();
    wrappedHeights_.clear();
}

QSizeF Report::pageSize() const
{
    return layout_.landscape ? a4.transposed() : a4;
}

double Report::bodyWidth() const
{
    return pageSize().width() - 2 * margin;
}

double Report::bodyHeight() const
{
    return pageSize().height() - 2 * margin - footerHeight;
}

void Report::paginate()
{
    const int count = rows_.size();
    if (layout_.recordKey && count == 0) {
        pageHead_ = blocksOf(layout_.pageHead, {});
        startPage({});
        return add(measured({Block::NoRows}));
    }
    int first = 0;
    do {
        const int end = layout_.recordKey ? runEnd(layout_.recordKey, first, count) : count;
        addRecord({first, first, end});
        first = end;
    } while (first < count);
}

// A page may end only before a row, a group or a line of the head. So a heading stays with its first row, and
// totals and the foot, with its places to sign, stay with the last.
void Report::addRecord(Scope record)
{
    pageHead_ = blocksOf(layout_.pageHead, record);
    startPage({});
    for (const Block& line : blocksOf(layout_.head, record)) {
        add(line);
        allowBreak();
    }
    if (!layout_.columns.empty()) {
        const Block headings = measured({Block::ColumnHeadings});
        add(headings);
        repeated_.push_back(headings);
        if (record.first == record.end)
            add(measured({Block::NoRows}));
        else
            addGroups(0, record);
        if (layout_.grandTotal && record.first < record.end)
            add(measured({.kind = Block::Total, .scope = record}));
        repeated_.clear();
    }
    for (const Block& line : blocksOf(layout_.foot, record))
        add(line);
}

std::vector<Report::Block> Report::blocksOf(const Layout::Band& band, Scope scope) const
{
    std::vector<Block> blocks;
    for (const Layout::Line& line : band)
        if (!line.when || line.when(scope).isSet())
            blocks.push_back(measured({.kind = Block::BandLine, .scope = scope, .line = &line}));
    return blocks;
}

void Report::addGroups(int level, Scope scope)
{
    if (level == std::ssize(layout_.groups)) {
        for (scope.row = scope.first; scope.row < scope.end; ++scope.row) {
            if (scope.row > scope.first)
                allowBreak();
            add(measured({.kind = Block::Detail, .scope = scope}));
        }
        return;
    }
    const Layout::Group& group = layout_.groups[level];
    for (int first = scope.first; first < scope.end;) {
        const Scope members{first, first, runEnd(group.key, first, scope.end)};
        if (first > scope.first)
            group.newPage ? startPage(repeated_) : allowBreak();
        const auto block = [&](Block::Kind kind, bool continued = false) {
            return measured({kind, static_cast<std::int8_t>(level), continued, members});
        };
        if (group.heading) {
            add(block(Block::GroupHeading));
            repeated_.push_back(block(Block::GroupHeading, true));
        }
        addGroups(level + 1, members);
        if (group.total)
            add(block(Block::Total));
        if (group.heading)
            repeated_.pop_back();
        first = members.end;
    }
}

int Report::runEnd(const Formula& key, int from, int end) const
{
    const Datum value = key({from, from, end});
    const auto same = [&](const Datum& other) {
        if (!value.field().isNull() && other.field() == value.field())
            return true;
        // The database sorts texts without regard to case, and so may mix them.
        return other.text().compare(value.text(), Qt::CaseInsensitive) == 0;
    };
    int row = from + 1;
    while (row < end && same(key({row, from, end})))
        ++row;
    return row;
}

void Report::add(const Block& block)
{
    if (used_ + block.height > bodyHeight() && blocks_.size() > bodyStart_) {
        const std::vector<Block> kept(blocks_.begin() + breakAt_, blocks_.end());
        double keptHeight = block.height;
        for (const Block& each : kept)
            keptHeight += each.height;
        // What belongs together is parted all the same when the next page could hardly hold it.
        if (breakAt_ > bodyStart_ && keptHeight < 0.7 * bodyHeight()) {
            blocks_.resize(breakAt_);
            startPage(repeatedAtBreak_);
            for (const Block& each : kept)
                put(each);
        } else {
            startPage(repeated_);
        }
    }
    put(block);
}

void Report::allowBreak()
{
    breakAt_ = blocks_.size();
    repeatedAtBreak_ = repeated_;
}

void Report::startPage(const std::vector<Block>& headings)
{
    pageStarts_.push_back(blocks_.size());
    used_ = 0;
    for (const Block& line : pageHead_)
        put(line);
    for (const Block& heading : headings)
        put(heading);
    breakAt_ = bodyStart_ = blocks_.size();
}

void Report::put(const Block& block)
{
    blocks_.push_back(block);
    used_ += block.height;
}

Report::Block Report::measured(Block block) const
{
    block.height = static_cast<float>(heightOf(block));
    return block;
}

// As set(block).height, without working out the figures: they take one line whatever they are.
double Report::heightOf(const Block& block) const
{
    if (block.kind == Block::Total)
        return Typesetter::lineHeight({layout_.fontSize}) + 2 * padY;
    if (block.kind != Block::Detail)
        return set(block).height;
    double height = layout_.rowHeight;
    for (std::size_t column = 0; column < layout_.columns.size(); ++column)
        height = std::max(height, cellHeight(column, block.scope));
    return height;
}

double Report::cellHeight(std::size_t column, const Scope& scope) const
{
    const Layout::Cell& cell = layout_.columns[column];
    const double width = edges_[column + 1] - edges_[column];
    const Datum content = cell.style.figure || cell.picture ? Datum{} : cell.content(scope);
    const std::string_view stored = content.field().view();
    if (stored.empty() ? content.isBlank() : typesetter_.fitsOneLine(stored, cell.style, width - 2 * padX))
        return Typesetter::lineHeight(cell.style) + 2 * padY;
    double& height = wrappedHeights_[column][stored];
    if (stored.empty() || height == 0)
        height = setText(content.text(), cell.style, 0, width).place.height();
    return height;
}

Report::SetCell Report::setText(const QString& text, Layout::Style style, double left, double width) const
{
    QStringList lines = typesetter_.wrap(text, style, width - 2 * padX);
    if (const auto most = std::max(1, static_cast<int>(tallestText / Typesetter::lineHeight(style)));
        lines.size() > most) {
        lines.resize(most);
        lines.back() += "…";
    }
    return {{left, 0, width, lines.size() * Typesetter::lineHeight(style) + 2 * padY}, style, lines};
}

Report::SetCell Report::setCell(const Layout::Cell& cell, const Scope& scope, double left, double width) const
{
    const Datum content = cell.content(scope);
    SetCell set = setText(cell.picture ? QString() : content.text(), cell.style, left, width);
    if (cell.picture && content.isSet())
        set.picture = content.isNumber() && pictures_ ? pictures_(rows_[scope.row]) : content.field().bytes();
    if (cell.label) {
        set.label = typesetter_.wrap(cell.label(scope).text(), labelStyle(cell.style), width - 2 * padX);
        set.place.adjust(0, 0, 0, set.label.size() * Typesetter::lineHeight(labelStyle(cell.style)));
    }
    set.box = cell.box;
    set.shade = cell.shade;
    set.overline = cell.overline;
    return set;
}

Report::Strip Report::finish(std::vector<SetCell> cells, double leastHeight) const
{
    double height = leastHeight;
    for (const SetCell& cell : cells)
        height = std::max(height, cell.place.bottom());
    for (SetCell& cell : cells)
        cell.place.setBottom(height);
    return {std::move(cells), height};
}

Report::Strip Report::setLine(const Layout::Line& line, const Scope& scope) const
{
    double shares = 0, left = 0;
    for (const Layout::Cell& cell : line.cells)
        shares += cell.width;
    std::vector<SetCell> cells;
    for (const Layout::Cell& cell : line.cells)
        left =
            cells.emplace_back(setCell(cell, scope, left, bodyWidth() * cell.width / shares)).place.right();
    Strip strip = finish(std::move(cells), line.height);
    strip.rule = line.rule;
    return strip;
}

Report::Strip Report::setHeadings() const
{
    const std::vector<Layout::Column>& columns = layout_.columns;
    const auto heading = [&](const QString& text, Layout::Align align, std::size_t from, std::size_t to) {
        Layout::Style style{layout_.fontSize, true, align};
        const double width = edges_[to] - edges_[from];
        // A heading's words are set smaller rather than broken.
        for (const QString& word : text.simplified().split(' '))
            style.size *=
                std::min(1.0, (width - 2 * padX - 0.1) / std::max(1.0, typesetter_.width(word, style)));
        style.size = std::max(style.size, 3.0);
        SetCell cell = setText(text, style, edges_[from], width);
        cell.box = cell.shade = true;
        return cell;
    };
    std::vector<SetCell> shared, own;
    for (std::size_t from = 0, to = 1; from < columns.size(); from = to++) {
        while (to < columns.size() && columns[to].over == columns[from].over)
            ++to;
        if (!columns[from].over.isEmpty())
            shared.push_back(heading(columns[from].over, Layout::Align::Centre, from, to));
    }
    Strip strip = finish(std::move(shared));
    for (std::size_t index = 0; index < columns.size(); ++index) {
        own.push_back(heading(columns[index].heading, columns[index].style.align, index, index + 1));
        own.back().place.translate(0, columns[index].over.isEmpty() ? 0 : strip.height);
    }
    const Strip lower = finish(std::move(own));
    strip.cells.insert(strip.cells.end(), lower.cells.begin(), lower.cells.end());
    strip.height = lower.height;
    return strip;
}

Report::Strip Report::setDetail(const Scope& scope) const
{
    std::vector<SetCell> cells;
    for (std::size_t index = 0; index < layout_.columns.size(); ++index)
        cells
            .emplace_back(
                setCell(layout_.columns[index], scope, edges_[index], edges_[index + 1] - edges_[index]))
            .box = true;
    return finish(std::move(cells), layout_.rowHeight);
}

Report::Strip Report::setTotal(const Block& block) const
{
    const std::vector<Layout::Column>& columns = layout_.columns;
    const std::size_t firstTotal =
        std::ranges::find_if(columns, [](const Layout::Column& column) { return bool(column.total); }) -
        columns.begin();
    std::vector<SetCell> cells;
    const auto put = [&](const Formula& text, Layout::Align align, std::size_t from, std::size_t to) {
        SetCell& cell = cells.emplace_back(setText(text ? text(block.scope).text().simplified() : QString(),
                                                   {layout_.fontSize, true, align, true}, edges_[from],
                                                   edges_[to] - edges_[from]));
        cell.box = true;
        cell.shade = block.level < 0;
    };
    if (firstTotal > 0)
        put(block.level < 0 ? layout_.grandTotal : layout_.groups[block.level].total, Layout::Align::Right, 0,
            firstTotal);
    for (std::size_t index = firstTotal; index < columns.size(); ++index)
        put(columns[index].total, columns[index].style.align, index, index + 1);
    return finish(std::move(cells));
}

Report::Strip Report::set(const Block& block) const
{
    switch (block.kind) {
    case Block::BandLine:
        return setLine(*block.line, block.scope);
    case Block::ColumnHeadings:
        return setHeadings();
    case Block::Detail:
        return setDetail(block.scope);
    case Block::Total:
        return setTotal(block);
    case Block::GroupHeading: {
        const QString text = layout_.groups[block.level].heading(block.scope).text().left(400);
        SetCell cell = setText(block.continued ? text + "  (contd.)" : text,
                               {layout_.fontSize + (block.level == 0 ? 0.5 : 0), true}, 0, bodyWidth());
        cell.box = true;
        return finish({cell});
    }
    default:
        return finish({setText("No entries.", {layout_.fontSize + 1, false, Layout::Align::Centre, false}, 0,
                               bodyWidth())},
                      24);
    }
}

const std::vector<Report::Strip>& Report::stripsOf(int page) const
{
    if (recentPages_.contains(page))
        return recentPages_[page];
    if (recentPages_.size() == pagesKept)
        recentPages_.clear();
    const std::size_t end = page + 1 < pageCount() ? pageStarts_[page + 1] : blocks_.size();
    std::vector<Strip> strips;
    for (std::size_t index = pageStarts_.at(page); index < end; ++index)
        strips.push_back(set(blocks_[index]));
    return recentPages_[page] = std::move(strips);
}

QString Report::pageNumber(int page) const
{
    return QString("Page %1 of %2").arg(page + 1).arg(pageCount());
}

QString Report::pageText(int page) const
{
    QStringList lines;
    for (const Strip& strip : stripsOf(page)) {
        QStringList cells;
        for (const SetCell& cell : strip.cells)
            if (const QString text = (cell.label + cell.lines).join(' ').trimmed(); !text.isEmpty())
                cells << text;
        if (!cells.isEmpty())
            lines << cells.join(" | ");
    }
    return (lines << pageNumber(page)).join('\n');
}

void Report::paint(QPainter& painter, const SetCell& cell) const
{
    painter.setPen(QPen{ruleColour, 0.4});
    if (cell.shade)
        painter.fillRect(cell.place, shadeColour);
    if (cell.box)
        painter.drawRect(cell.place);
    if (cell.overline)
        painter.drawLine(cell.place.topLeft() + QPointF{8, 0}, cell.place.topRight() - QPointF{8, 0});

    QRectF inner = cell.place.adjusted(padX, padY, -padX, -padY);
    const auto write = [&](const QStringList& lines, const Layout::Style& style, const QColor& colour) {
        painter.setPen(colour);
        for (const QString& line : lines) {
            typesetter_.draw(painter, line, style, inner.topLeft(), inner.width());
            inner.setTop(inner.top() + Typesetter::lineHeight(style));
        }
    };
    write(cell.label, labelStyle(cell.style), labelColour);
    if (cell.picture.isEmpty())
        return write(cell.lines, cell.style, Qt::black);
    if (const QImage image = QImage::fromData(cell.picture); !image.isNull()) {
        QRectF place{{}, QSizeF{image.size()}.scaled(inner.size(), Qt::KeepAspectRatio)};
        place.moveCenter(inner.center());
        painter.drawImage(place, image);
    }
}

void Report::paintPage(QPainter& painter, int page) const
{
    const std::vector<Strip>& strips = stripsOf(page);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    painter.translate(margin, margin);
    painter.setPen(labelColour);
    typesetter_.draw(painter, pageNumber(page), {8, false, Layout::Align::Right}, {0, bodyHeight() + 5},
                     bodyWidth());
    for (const Strip& strip : strips) {
        for (const SetCell& cell : strip.cells)
            paint(painter, cell);
        if (strip.rule) {
            painter.setPen(QPen{Qt::black, 0.7});
            painter.drawLine(QLineF{0, strip.height / 2, bodyWidth(), strip.height / 2});
        }
        painter.translate(0, strip.height);
    }
    painter.restore();
}

void Report::print(QPagedPaintDevice& device, int firstPage, int lastPage) const
{
    const Error failure{"The report could not be printed: the printer or the file cannot be written."};
    QPainter painter;
    if (!painter.begin(&device))
        throw failure;
    const double scale = std::min(device.width() / pageSize().width(), device.height() / pageSize().height());
    painter.scale(scale, scale);
    const int step = firstPage <= lastPage ? 1 : -1;
    for (int page = firstPage; page != lastPage + step; page += step) {
        if (page != firstPage && !device.newPage())
            throw failure;
        paintPage(painter, page);
    }
    if (!painter.end())
        throw failure;
}

void Report::writePdf(const QString& path) const
{
    QFile file{path};
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer{&file};
        writer.setTitle(name_);
        writer.setPageLayout(
            {QPageSize{QPageSize::A4}, landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
        print(writer, 0, pageCount() - 1);
    }
    if (!file.isOpen() || file.error() != QFile::NoError || !file.flush())
        throw Error(file.errorString() + ": " + path, errno);
}

} // namespace zovrek
