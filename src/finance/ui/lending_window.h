#pragma once

#include "finance/loan_store.h"
#include "forms/entry_window.h"
#include "forms/lists.h"

namespace zovrek {

// What the loan and the recovery window share: on the left an entry that begins with its party, on the right
// the saved entries of any party.
class LendingWindow : public EntryWindow {
protected:
    LendingWindow(UiContext& context, const QString& name, const QString& caption, NamedTable parties);

    virtual ListEntries savedEntriesOf(Id party) = 0;
    virtual void showSaved(Id key) = 0;
    // The entry has gone to another party: drop what belonged to the one before.
    virtual void partyChanged() = 0;

    void Form_Activate() override;
    void clearEntry() override;

    // Lays the window out, with these lines of fields below the party.
    void arrange(const std::vector<std::vector<Piece>>& fields, std::vector<Piece> moreActions = {});
    // Gives the box a yellow side list of that name.
    ListBox* addSideList(LookupBox* box, const QString& name);
    // Boxes that only show a value. Tab and Enter pass them by.
    NumberBox* makeFigure(const QString& name);
    TextBox* makeShown(const QString& name);
    // Gives a field the width that all figures and dates have here.
    static QWidget* narrow(QWidget* field) { return sized(field, 17); }
    static void shade(TextBox* box, const QColor& colour);

    // Puts the party into the entry, with its details and its present rate.
    void showParty(Id party);
    // The entry's party. It outlasts the emptying of the party box.
    const std::optional<Borrower>& borrower() const { return borrower_; }

    LoanStore loans_{db};
    LookupBox* cboParty = make<LookupBox>("cboParty");

private:
    void takeParty();
    void listSavedEntries();
    void showBrowsedParty(const QString& father, const QString& address);

    NamedTable parties_;
    std::optional<Borrower> borrower_;
    QLabel* lblDetail = label({}, "lblDetail");
    SearchList* cboParties = make<SearchList>("cboParties");
    QLabel* lblFather = label({}, "lblFather");
    QLabel* lblAddress = label({}, "lblAddress");
    SearchList* cboVNO = make<SearchList>("cboVNO");
};

} // namespace zovrek
