#include "masters/ui/master_window.h"

namespace zovrek {

namespace {

QLabel* labelOf(const MasterField& field)
{
    QLabel* text = field.label.red ? required(field.label.text) : label(field.label.text);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return text;
}

} // namespace

MasterWindow::MasterWindow(UiContext& context, MasterKind kind)
    : EntryWindow(context, kind.window, kind.caption, kind.texts), list_(make<SearchList>(kind.list)),
      kind_(std::move(kind)), store_(kind_.store(context))
{
    list_->showsFocusColour = kind_.listShowsFocus;
    list_->onChoose = [this] { showChosen(); };
    for (const MasterField& described : describedFields())
        fields_[described.control] = bindField(*this, db, described, list_);
}

void MasterWindow::Form_Load()
{
    arrange();
    OnLoad();
    for (const auto& [name, bound] : fields_)
        bound.refill();
    refillList();
}

std::vector<Piece> MasterWindow::arrangeLine(const std::vector<MasterField>& line)
{
    std::vector<Piece> boxes;
    for (const MasterField& described : line) {
        if (!boxes.empty() && !described.label.text.isEmpty())
            boxes.emplace_back(labelOf(described));
        boxes.push_back(grow(field(described.control).control->widget()));
        if (const auto after = additions_.afterBox.find(described.control);
            after != additions_.afterBox.end())
            boxes.push_back(after->second);
    }
    QLabel* first = labelOf(line.front());
    // Beside a box of several lines, the label stands at the first of them.
    if (const QWidget* tall = field(line.front().control).control->widget();
        dynamic_cast<const MemoBox*>(tall) || dynamic_cast<const SearchList*>(tall)) {
        first->setAlignment(Qt::AlignRight | Qt::AlignTop);
        first->setContentsMargins(0, 3, 0, 0);
    }
    std::vector<Piece> heading{grow(first)};
    if (const auto before = additions_.beforeLabel.find(line.front().control);
        before != additions_.beforeLabel.end())
        heading.insert(heading.begin(), before->second);
    return {row(heading), grow(row(boxes))};
}

void MasterWindow::arrange()
{
    const MasterFrames& frames = kind_.frames;
    std::vector<std::vector<Piece>> lines;
    for (const std::vector<MasterField>& line : kind_.fields)
        lines.push_back(arrangeLine(line));
    std::vector<Piece> inEntry = additions_.belowFields;
    inEntry.insert(inEntry.begin(), grow(grid(lines)));
    QWidget* entry = frame(frames.entry.name, frames.entry.caption, column(inEntry));

    std::vector<Piece> inExisting = additions_.aboveList;
    inExisting.push_back(grow(list_));
    QWidget* existing = frame(frames.existing.name, frames.existing.caption, column(inExisting));
    if (frames.existingGround.isValid())
        setBackground(existing, frames.existingGround);
    std::vector<Piece> listSide = additions_.belowList;
    listSide.insert(listSide.begin(), grow(existing));

    const bool onTop = kind_.arrangement == MasterKind::EntryOnTop;
    std::vector<Piece> help{new HelpImage{context.prompts, kind_.help, kind_.helpOpening}};
    if (onTop)
        help.insert(help.begin(), stretch());
    QWidget* actions = actionBar(onTop ? Qt::Vertical : Qt::Horizontal, help, frames.actions.caption);
    actions->setObjectName(frames.actions.name);
    if (onTop)
        actions->setMinimumWidth(105);
    else
        existing->setMinimumWidth(280);

    setContent(onTop ? column({entry, grow(row({grow(column(listSide)), actions}))})
                     : column({grow(row({grow(entry), column(listSide)})), actions}),
               kind_.twips.width(), kind_.twips.height());
    setFrames(entry, existing);
}

void MasterWindow::startAdd()
{
    for (const auto& [name, bound] : fields_)
        bound.propose();
    startEdit();
}

bool MasterWindow::checkChoices()
{
    return std::ranges::all_of(describedFields(), [this](const MasterField& described) {
        return field(described.control).checkChoice();
    });
}

void MasterWindow::showChosen()
{
    const Id key = *list_->chosenId();
    showRecord(key, [&] {
        const Record record = store_->load(key);
        for (const MasterField& described : describedFields())
            if (!described.column.empty())
                field(described.control).show(record[described.column]);
        showMore(record);
    });
}

Id MasterWindow::save()
{
    Columns columns = moreColumns();
    for (const MasterField& described : describedFields())
        if (!described.column.empty())
            columns.emplace_back(described.column, field(described.control).value());
    return store_->save(shown(), columns);
}

} // namespace zovrek
