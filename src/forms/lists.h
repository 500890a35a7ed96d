#pragma once

#include "common/error.h"
#include "common/list_entry.h"
#include "common/text.h"
#include "db/rows.h"
#include "forms/control.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <optional>
#include <set>

namespace zovrek {

class EntryModel;

// A control that holds entries with ids, of which one may be chosen. Filling it chooses nothing, and typing
// in it drops the choice: a guess would post to the wrong party.
class ListControl : public Control {
public:
    // The user has chosen an entry, with the mouse or the keys. What the program chooses fires nothing.
    Action onChoose;
    // Up from the first entry leaves no entry chosen, instead of staying there.
    bool upFromFirstLeavesNone = false;

    void FillList(ListEntries entries);
    const ListEntries& entries() const;
    int entryCount() const { return static_cast<int>(entries().size()); }

    // -1 for none.
    int chosenIndex() const { return index_; }
    void chooseIndex(int index);
    std::optional<ListEntry> chosen() const;
    std::optional<Id> chosenId() const;
    QString chosenText() const;
    // What the control shows, be it chosen or only typed.
    virtual QString text() const { return chosenText(); }
    // The chosen entry; without one, throws the refusal " Choice is Must ".
    ListEntry requireChoice() const;

    // When no entry has the id, the choice stays as it was and the result is false.
    bool SelectByItemData(Id id);
    // Chooses this very entry, adding it first if the list is narrowed or stale.
    void chooseEntry(const ListEntry& entry);
    // Without regard to case. When no entry has the text, nothing is chosen and the result is false.
    bool chooseText(const QString& text);
    // The first entry that begins with the text, in any case; -1 when there is none.
    int findPrefix(const QString& prefix) const;

    // Refuses to be left without a choice. An empty list lets the focus go, and is refused at the save.
    void require(const Message& otherwise = messages::choiceIsMust);

protected:
    explicit ListControl(QObject* owner);

    // Makes the widget show index_.
    virtual void showChoice() = 0;
    void userChose(int index);
    // Up, Down, Page Up and Page Down as the user's choice; false for other keys.
    bool stepChoice(const QKeyEvent& event);
    int findText(const QString& text) const;

    EntryModel* model_;
    int index_ = -1;
    bool showing_ = false;
};

// A drop-down list. One that takes typing holds a choice only while its text is that of an entry.
class DropList : public QComboBox, public ListControl {
public:
    enum Typing { NoTyping, TakesTyping };

    explicit DropList(Typing typing = NoTyping);

    QString text() const override { return currentText(); }

protected:
    void showChoice() override;
    bool commitInput(bool complain) override;
    void clearText() override;
    bool isCombo() const override { return true; }
    void wheelEvent(QWheelEvent* event) override;
};

// A list that is always open. Typing jumps to the first entry that begins so.
class ListBox : public QTableView, public ListControl {
public:
    ListBox();

    // Enter or a double-click on an entry. When this is not set, Enter moves on.
    Action onTake;

    void setColours(const QColor& ground, const QColor& text);
    QSize sizeHint() const override { return {160, 100}; }

protected:
    void showChoice() override;
    void enterPressed() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A list that comes up over the window for one choice and goes when it is left. Esc belongs to it meanwhile.
class PickList : public ListBox {
public:
    PickList();

    // Shows it at that place (in the coordinates of `within`) and gives it the focus. Esc returns the focus
    // to the control that has it now. In onTake, send the focus on: that hides the list.
    void open(const QWidget* within, QRect place);
    void openBelow(const QWidget* box, int height = 260);

protected:
    void lostFocus() override { hide(); }

private:
    Control* opener_ = nullptr;
};

// A list whose entries are ticked, with the space bar or the mouse.
class TickList : public ListBox {
public:
    TickList();

    // In the list's order.
    std::vector<Id> ticked() const;

protected:
    KeyUse previewKey(QKeyEvent& event) override;
};

// An edit line over a list that is always open. Typing scrolls the list to the first entry that begins so;
// Down, or Enter, then chooses it.
class SearchList : public QWidget, public ListControl {
public:
    SearchList();

    // Enter does what Down does, instead of moving on.
    bool enterStepsDown = false;

    QString text() const override { return edit_->text(); }

protected:
    void showChoice() override;
    KeyUse previewKey(QKeyEvent& event) override;
    void gotFocus() override { edit_->selectAll(); }
    void clearText() override { chooseIndex(-1); }
    bool isCombo() const override { return true; }

private:
    int typedMatch() const;

    QLineEdit* edit_;
    QTableView* view_;
};

// One line that holds entries. Up and Down step through them; a text equal to an entry's chooses that entry.
class LookupBox : public QLineEdit, public ListControl {
public:
    LookupBox();

    // The user has changed the text.
    Action onType;

    // Makes this a type-ahead box. While it has the focus the side list is shown over `place`, holds the same
    // entries and follows the typing; Enter takes the side list's entry and moves on.
    void setSideList(ListBox* side, QWidget* place);
    // The same, with the side list just below the box.
    void setSideList(ListBox* side) { setSideList(side, nullptr); }

    QString text() const override { return QLineEdit::text(); }
    QString trimmed() const { return trimBlanks(text()); }

protected:
    void showChoice() override;
    KeyUse previewKey(QKeyEvent& event) override;
    void enterPressed() override;
    bool commitInput(bool complain) override;
    void gotFocus() override;
    void lostFocus() override;
    void clearText() override { chooseIndex(-1); }
    bool isCombo() const override { return true; }

private:
    ListBox* side_ = nullptr;
    QWidget* sidePlace_ = nullptr;
};

// A read-only list of query rows in several columns. Filling it chooses no row.
class RowList : public QTableView, public Control {
public:
    struct Column {
        QString heading;
        std::string field;
        int characters = 10; // the last column takes what is left
        // How a value reads; by default its text, and "-" for Null.
        std::function<QString(Field)> format;
        bool rightAligned = false;
    };

    explicit RowList(std::vector<Column> columns);

    // The user has moved to another row.
    Action onChoose;
    // Enter or a double-click on a row.
    Action onTake;

    void fill(Rows rows);
    const Rows& rows() const;
    std::optional<Row> chosen() const;

protected:
    void enterPressed() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

    class Model;
    Model* model_;
};

// A RowList whose rows are ticked, with the space bar or the mouse. Typing goes to the row whose first value
// is, or else begins with, what was typed.
class TickRowList : public RowList {
public:
    explicit TickRowList(std::vector<Column> columns);

    // That field of each ticked row, in the list's order.
    std::vector<Id> ticked(std::string_view idField) const;

    void keyboardSearch(const QString& key) override;

protected:
    KeyUse previewKey(QKeyEvent& event) override;

private:
    QString typed_;
    QElapsedTimer sinceTyped_;
};

// The look that all lists and grids share: compact rows, one selection, no editing of Qt's own.
void prepareTable(QTableView* table);

} // namespace zovrek
