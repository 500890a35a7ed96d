#include "forms/lists.h"

#include "forms/arrange.h"
#include "forms/form.h"

#include <QHeaderView>
#include <QListView>
#include <QScopedValueRollback>
#include <QShortcut>

namespace zovrek {

// A model whose rows may bear a tick, in their first column.
class TickModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void toggle(int row)
    {
        if (ticked.erase(row) == 0)
            ticked.insert(row);
        Q_EMIT dataChanged(index(row, 0), index(row, 0));
    }

    bool ticks = false;
    std::set<int> ticked;

protected:
    template <typename Content>
    void replace(Content& content, Content fresh)
    {
        beginResetModel();
        content = std::move(fresh);
        ticked.clear();
        endResetModel();
    }

    QVariant tickAt(const QModelIndex& index) const
    {
        if (!ticks || index.column() > 0)
            return {};
        return ticked.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
};

class EntryModel : public TickModel {
public:
    using TickModel::TickModel;

    void reset(ListEntries fresh) { replace(entries, std::move(fresh)); }

    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(entries.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return entries.at(index.row()).text;
        return role == Qt::CheckStateRole ? tickAt(index) : QVariant{};
    }

    ListEntries entries;
};

namespace {

constexpr int pageStep = 10;
constexpr int sideListHeight = 260;
constexpr int typingPauseMs = 1000;

// A table of one column stands in for QListView, which lays out every row of a long list before it shows one.
void prepareList(QTableView* view, QAbstractItemModel* model)
{
    prepareTable(view);
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->setShowGrid(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void highlightRow(QTableView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid())
        view->scrollTo(index);
}

// Typing in a drop-down list, open or closed, goes to the entry that is, or else begins with, what was typed.
// Qt stops at the first that begins so, and among falling numbers would never reach 12.
class DropListTyping : public QObject {
public:
    explicit DropListTyping(DropList* list) : QObject(list), list_(list)
    {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            sinceTyped_.invalidate();
        return event->type() == QEvent::KeyPress && follow(*static_cast<QKeyEvent*>(event));
    }

    bool follow(const QKeyEvent& event)
    {
        const QString key = event.text();
        const bool begun = sinceTyped_.isValid() && !sinceTyped_.hasExpired(typingPauseMs);
        if (key.isEmpty() || !key.front().isPrint() || (key == " " && !begun) ||
            (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        typed_ = begun ? typed_ + key : key;
        sinceTyped_.start();
        const auto exact = std::ranges::find(list_->entries(), typed_, &ListEntry::text);
        const int match = exact == list_->entries().end()
                              ? list_->findPrefix(typed_)
                              : static_cast<int>(exact - list_->entries().begin());
        if (match >= 0 && list_->view()->isVisible())
            list_->view()->setCurrentIndex(list_->model()->index(match, 0));
        else if (match >= 0 && match != list_->chosenIndex())
            Q_EMIT list_->activated(match);
        return match >= 0;
    }

    DropList* list_;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

} // namespace

void prepareTable(QTableView* table)
{
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setMinimumSectionSize(10);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
}

ListControl::ListControl(QObject* owner) : model_(new EntryModel{owner}) {}

void ListControl::FillList(ListEntries entries)
{
    const QScopedValueRollback showing{showing_, true};
    model_->reset(std::move(entries));
    chooseIndex(-1);
}

const ListEntries& ListControl::entries() const
{
    return model_->entries;
}

void ListControl::chooseIndex(int index)
{
    const QScopedValueRollback showing{showing_, true};
    index_ = index >= 0 && index < entryCount() ? index : -1;
    showChoice();
}

std::optional<ListEntry> ListControl::chosen() const
{
    return index_ < 0 ? std::nullopt : std::optional{entries()[index_]};
}

std::optional<Id> ListControl::chosenId() const
{
    return index_ < 0 ? std::nullopt : std::optional{entries()[index_].id};
}

QString ListControl::chosenText() const
{
    return index_ < 0 ? "" : entries()[index_].text;
}

ListEntry ListControl::requireChoice() const
{
    if (index_ < 0)
        throw Refusal(messages::choiceIsMust);
    return entries()[index_];
}

bool ListControl::SelectByItemData(Id id)
{
    for (int index = entryCount() - 1; index >= 0; --index) {
        if (entries()[index].id == id) {
            chooseIndex(index);
            return true;
        }
    }
    return false;
}

void ListControl::chooseEntry(const ListEntry& entry)
{
    if (SelectByItemData(entry.id) && chosenText() == entry.text)
        return;
    ListEntries more = entries();
    std::erase_if(more, [&](const ListEntry& other) { return other.id == entry.id; });
    more.insert(std::ranges::find_if(more,
                                     [&](const ListEntry& other) {
                                         return other.text.compare(entry.text, Qt::CaseInsensitive) > 0;
                                     }),
                entry);
    FillList(std::move(more));
    SelectByItemData(entry.id);
}

int ListControl::findText(const QString& text) const
{
    const auto found = std::ranges::find_if(entries(), [&](const ListEntry& entry) {
        return entry.text.compare(text, Qt::CaseInsensitive) == 0;
    });
    return found == entries().end() ? -1 : static_cast<int>(found - entries().begin());
}

bool ListControl::chooseText(const QString& text)
{
    chooseIndex(findText(text));
    return index_ >= 0;
}

int ListControl::findPrefix(const QString& prefix) const
{
    const auto found = std::ranges::find_if(entries(), [&](const ListEntry& entry) {
        return entry.text.startsWith(prefix, Qt::CaseInsensitive);
    });
    return found == entries().end() ? -1 : static_cast<int>(found - entries().begin());
}

void ListControl::require(const Message& otherwise)
{
    validate = [this, otherwise] {
        return (entries().empty() && !form().sweeping()) || form().check(index_ >= 0, otherwise);
    };
}

void ListControl::userChose(int index)
{
    if (showing_ || index < 0)
        return;
    chooseIndex(index);
    fire(onChoose);
}

bool ListControl::stepChoice(const QKeyEvent& event)
{
    static const std::map<int, int> steps{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -pageStep}, {Qt::Key_PageDown, pageStep}};
    const auto step = steps.find(event.key());
    if (step == steps.end() || keys.contains(event.key()))
        return false;
    if (upFromFirstLeavesNone && event.key() == Qt::Key_Up && index_ <= 0) {
        if (index_ == 0)
            chooseIndex(-1);
    } else if (!entries().empty()) {
        userChose(std::clamp(index_ + step->second, 0, entryCount() - 1));
    }
    return true;
}

DropList::DropList(Typing typing) : ListControl(this)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(16);
    setModel(model_);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    // Tab in the open list takes the highlighted entry and moves on.
    const auto takeAndMoveOn = [this] {
        const int highlighted = view()->selectionModel()->hasSelection() ? view()->currentIndex().row() : -1;
        hidePopup();
        userChose(highlighted);
        if (form().current() == this)
            form().moveOn();
    };
    new QShortcut{Qt::Key_Tab, view(), takeAndMoveOn, Qt::WidgetShortcut};
    QPalette legible = palette();
    legible.setColor(QPalette::Disabled, QPalette::ButtonText,
                     legible.color(QPalette::Disabled, QPalette::Text));
    setPalette(legible);
    connect(this, &QComboBox::activated, this, [this](int index) { userChose(index); });
    if (typing == TakesTyping) {
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { index_ = -1; });
    } else {
        new DropListTyping{this};
    }
}

void DropList::showChoice()
{
    setCurrentIndex(index_);
    if (isEditable())
        setEditText(chosenText());
}

bool DropList::commitInput(bool)
{
    if (isEditable() && index_ < 0 && !trimBlanks(text()).isEmpty())
        userChose(ListControl::findText(trimBlanks(text())));
    return true;
}

void DropList::clearText()
{
    if (isEditable())
        chooseIndex(-1);
}

// A turn of the wheel over the window must not change a choice unnoticed.
void DropList::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

ListBox::ListBox() : ListControl(this)
{
    showsFocusColour = false;
    prepareList(this, model_);
    connect(this, &QTableView::doubleClicked, this, [this] { fire(onTake); });
}

void ListBox::setColours(const QColor& ground, const QColor& text)
{
    QPalette coloured = palette();
    coloured.setColor(QPalette::Base, ground);
    coloured.setColor(QPalette::Text, text);
    setPalette(coloured);
}

void ListBox::showChoice()
{
    highlightRow(this, index_);
}

void ListBox::enterPressed()
{
    if (!onTake)
        Control::enterPressed();
    else if (index_ >= 0)
        fire(onTake);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    userChose(current.row());
}

// Qt would make the first row current.
void ListBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
        QTableView::mousePressEvent(event);
}

PickList::PickList()
{
    setColours(colours::pickList, Qt::black);
    tabStop = false;
    causesValidation = false;
    keys[Qt::Key_Escape] = [this] {
        form().focus(opener_);
        hide();
    };
    hide();
}

void PickList::open(const QWidget* within, QRect place)
{
    if (form().current() != this)
        opener_ = form().current();
    floatOver(this, within, place);
    form().focus(this);
    showChoice();
}

void PickList::openBelow(const QWidget* box, int height)
{
    const int room = parentWidget()->height() - box->mapTo(parentWidget(), box->rect().bottomLeft()).y() - 4;
    open(box, {0, box->height(), box->width(), std::clamp(room, 80, height)});
}

TickList::TickList()
{
    model_->ticks = true;
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { model_->toggle(index.row()); });
}

std::vector<Id> TickList::ticked() const
{
    std::vector<Id> ids;
    for (const int row : model_->ticked)
        ids.push_back(entries()[row].id);
    return ids;
}

Control::KeyUse TickList::previewKey(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Space)
        return KeyUse::ForHooks;
    if (index_ >= 0)
        model_->toggle(index_);
    return KeyUse::Used;
}

SearchList::SearchList() : ListControl(this), edit_(new QLineEdit), view_(new QTableView)
{
    prepareList(view_, model_);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view_->setMinimumSize(120, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QLayout* layout = column({edit_, grow(view_)});
    layout->setContentsMargins({});
    layout->setSpacing(1);
    setLayout(layout);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    connect(view_, &QTableView::pressed, this, [this](const QModelIndex& index) { userChose(index.row()); });
    // Dragging the mouse along the list moves its highlight; the choice must follow.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (QGuiApplication::mouseButtons() != Qt::NoButton && index_ >= 0)
                    userChose(index.row());
            });
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        index_ = -1;
        highlightRow(view_, -1);
        if (const int match = typedMatch(); match >= 0)
            view_->scrollTo(model_->index(match, 0), QAbstractItemView::PositionAtTop);
    });
}

int SearchList::typedMatch() const
{
    if (index_ >= 0 || text().isEmpty())
        return -1;
    const int exact = findText(trimBlanks(text()));
    return exact >= 0 ? exact : findPrefix(text());
}

void SearchList::showChoice()
{
    highlightRow(view_, index_);
    edit_->setText(chosenText());
    edit_->setCursorPosition(0);
    if (edit_->hasFocus())
        edit_->selectAll();
}

Control::KeyUse SearchList::previewKey(QKeyEvent& event)
{
    const int key = keyOf(event);
    if (key == Qt::Key_Return && enterStepsDown) {
        QKeyEvent down{QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier};
        return previewKey(down);
    }
    if (const int match = typedMatch(); match >= 0 && (key == Qt::Key_Return || key == Qt::Key_Down)) {
        userChose(match);
        return key == Qt::Key_Down ? KeyUse::Used : KeyUse::ForHooks;
    }
    return stepChoice(event) ? KeyUse::Used : KeyUse::ForHooks;
}

LookupBox::LookupBox() : ListControl(this)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        index_ = -1;
        if (const int match = side_ ? findPrefix(text()) : -1; match >= 0) {
            side_->chooseIndex(match);
            // The further matches, namesakes among them, stand below it.
            side_->scrollTo(side_->currentIndex(), QAbstractItemView::PositionAtTop);
        }
        fire(onType);
    });
}

void LookupBox::setSideList(ListBox* side, QWidget* place)
{
    side_ = side;
    sidePlace_ = place;
    side->setColours(colours::grey, Qt::white);
    side->setFocusPolicy(Qt::NoFocus);
    side->tabStop = false;
    side->hide();
    side->onChoose = [this] { userChose(side_->chosenIndex()); };
    side->onTake = [this] { enterPressed(); };
}

void LookupBox::showChoice()
{
    setText(chosenText());
    setCursorPosition(0);
    if (hasFocus())
        selectAll();
    if (side_ && !side_->isHidden()) {
        if (side_->entries() != entries())
            side_->FillList(entries());
        side_->chooseIndex(index_);
    }
}

Control::KeyUse LookupBox::previewKey(QKeyEvent& event)
{
    // While a name is half typed, the arrows go on from where the side list stands.
    const int before = std::exchange(index_, side_ && index_ < 0 ? side_->chosenIndex() : index_);
    if (stepChoice(event))
        return KeyUse::Used;
    index_ = before;
    return KeyUse::ForHooks;
}

void LookupBox::enterPressed()
{
    if (side_ && side_->chosenIndex() < 0)
        chooseIndex(-1);
    else if (side_)
        userChose(side_->chosenIndex());
    form().moveOn();
}

bool LookupBox::commitInput(bool)
{
    if (index_ < 0 && !trimmed().isEmpty())
        userChose(findText(trimmed()));
    return true;
}

void LookupBox::gotFocus()
{
    selectAll();
    if (!side_)
        return;
    side_->FillList(entries());
    if (sidePlace_)
        floatOver(side_, sidePlace_, sidePlace_->rect());
    else
        floatOver(side_, this, {0, height(), width(), sideListHeight});
    side_->chooseIndex(index_);
}

void LookupBox::lostFocus()
{
    if (side_)
        side_->hide();
}

class RowList::Model : public TickModel {
public:
    Model(std::vector<Column> columns, QObject* parent) : TickModel(parent), columns(std::move(columns)) {}

    void reset(Rows fresh) { replace(rows, std::move(fresh)); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Column& column = columns[index.column()];
        if (role == Qt::CheckStateRole)
            return tickAt(index);
        if (role != Qt::DisplayRole)
            return headerData(index.column(), Qt::Horizontal, role);
        const Field field = rows[index.row()][column.field];
        return column.format ? column.format(field) : field.textOr("-");
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return columns[section].heading;
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return ((columns[section].rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter)
                .toInt();
        return {};
    }

    std::vector<Column> columns;
    Rows rows;
};

RowList::RowList(std::vector<Column> columns) : model_(new Model{std::move(columns), this})
{
    showsFocusColour = false;
    prepareTable(this);
    setModel(model_);
    for (int index = 0; const Column& column : model_->columns)
        setColumnWidth(index++, fontMetrics().horizontalAdvance('0') * column.characters + 10);
    connect(this, &QTableView::doubleClicked, this, [this] { fire(onTake); });
}

void RowList::fill(Rows rows)
{
    model_->reset(std::move(rows));
}

const Rows& RowList::rows() const
{
    return model_->rows;
}

std::optional<Row> RowList::chosen() const
{
    return currentIndex().isValid() ? std::optional{rows()[currentIndex().row()]} : std::nullopt;
}

void RowList::enterPressed()
{
    if (!onTake)
        Control::enterPressed();
    else if (chosen())
        fire(onTake);
}

void RowList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && current.row() != previous.row())
        fire(onChoose);
}

void RowList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

TickRowList::TickRowList(std::vector<Column> columns) : RowList(std::move(columns))
{
    model_->ticks = true;
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { model_->toggle(index.row()); });
}

std::vector<Id> TickRowList::ticked(std::string_view idField) const
{
    std::vector<Id> ids;
    for (const int row : model_->ticked)
        ids.push_back(rows()[row][idField].integer());
    return ids;
}

void TickRowList::keyboardSearch(const QString& key)
{
    typed_ = sinceTyped_.isValid() && !sinceTyped_.hasExpired(typingPauseMs) ? typed_ + key : key;
    sinceTyped_.start();
    const int column = rows().findColumn(model_->columns.front().field);
    int match = -1;
    for (int row = 0; row < rows().size(); ++row) {
        const QString text = rows()[row][column].text();
        if (text.startsWith(typed_, Qt::CaseInsensitive) && (match < 0 || text.size() == typed_.size()))
            match = row;
    }
    if (match >= 0)
        setCurrentIndex(model_->index(match, 0));
}

Control::KeyUse TickRowList::previewKey(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Space)
        return KeyUse::ForHooks;
    sinceTyped_.invalidate();
    if (currentIndex().isValid())
        model_->toggle(currentIndex().row());
    return KeyUse::Used;
}

} // namespace zovrek
