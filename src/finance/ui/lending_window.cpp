#include "finance/ui/lending_window.h"

#include "common/text.h"
#include "forms/pictures.h"

namespace zovrek {

namespace {

template <typename Box>
Box* readOnly(Box* box)
{
    box->setReadOnly(true);
    box->tabStop = false;
    return box;
}

} // namespace

LendingWindow::LendingWindow(UiContext& context, const QString& name, const QString& caption,
                             NamedTable parties)
    : EntryWindow(context, name, caption, {"Are you sure to Delete this Entry"}), parties_(std::move(parties))
{
    addSideList(cboParty, "lstParty");
    for (ListControl* box : std::initializer_list<ListControl*>{cboParty, cboParties})
        box->validate = [this, box] {
            if (sweeping())
                return check(box->chosen().has_value(), messages::choiceIsMust);
            return box->entries().empty() || check(!box->text().isEmpty(), messages::choiceIsMust);
        };
    cboParty->normalise = [this] { takeParty(); };
    cboParties->onChoose = [this] { listSavedEntries(); };
    cboVNO->onChoose = [this] {
        const Id key = *cboVNO->chosenId();
        showRecord(key, [&] { showSaved(key); });
    };

    lblDetail->setFrameStyle(QFrame::StyledPanel);
    setTextColour(lblAddress, colours::required);
    // A long address must not widen the window.
    for (QLabel* detail : {lblDetail, lblFather, lblAddress}) {
        detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        detail->setWordWrap(detail != lblFather);
        detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        detail->setFixedHeight(fontMetrics().lineSpacing() * (detail->wordWrap() ? 2 : 1) + 4);
    }
}

void LendingWindow::arrange(const std::vector<std::vector<Piece>>& fields, std::vector<Piece> moreActions)
{
    QWidget* entry =
        frame("fraEntry", {}, column({required("Party :"), cboParty, lblDetail, grid(fields), stretch()}));
    QWidget* existing = frame("fraExisting", "Parties...",
                              column({grow(cboParties, 3), lblFather, lblAddress, grow(cboVNO, 2)}));
    // Room for the longest loan and recovery numbers.
    entry->setMinimumWidth(470);
    existing->setMinimumWidth(320);
    moreActions.push_back(
        new HelpImage{context.prompts, "For any querries, contact your System Administrator."});
    setContent(column({grow(row({entry, grow(existing)})), actionBar(Qt::Horizontal, moreActions)}), 9255,
               6735);
    setFrames(entry, existing);
}

ListBox* LendingWindow::addSideList(LookupBox* box, const QString& name)
{
    auto* side = make<ListBox>(name);
    box->setSideList(side);
    side->setColours(colours::pickList, Qt::black);
    return side;
}

NumberBox* LendingWindow::makeFigure(const QString& name)
{
    return readOnly(make<NumberBox>(name));
}

TextBox* LendingWindow::makeShown(const QString& name)
{
    return readOnly(make<TextBox>(name));
}

void LendingWindow::shade(TextBox* box, const QColor& colour)
{
    box->showsFocusColour = false;
    QPalette shaded = box->palette();
    shaded.setColor(QPalette::Base, colour);
    box->setPalette(shaded);
    setBold(box);
}

void LendingWindow::Form_Activate()
{
    const ListEntries parties = parties_.entries(db);
    cboParties->FillList(parties);
    cboParty->FillList(parties);
}

void LendingWindow::clearEntry()
{
    borrower_.reset();
    lblDetail->clear();
    showBrowsedParty("Father/Husband", "Address");
    cboVNO->FillList({});
}

void LendingWindow::showParty(Id party)
{
    borrower_ = loans_.borrower(party);
    cboParty->chooseEntry(borrower_->party);
    lblDetail->setText(joinParts(", ", {borrower_->father, borrower_->address}));
}

void LendingWindow::takeParty()
{
    const std::optional<Id> party = cboParty->chosenId();
    if (!party)
        return;
    if (borrower_ && borrower_->party.id != *party)
        partyChanged();
    showParty(*party);
}

void LendingWindow::listSavedEntries()
{
    cboVNO->FillList({});
    const Borrower browsed = loans_.borrower(*cboParties->chosenId());
    showBrowsedParty(browsed.father, browsed.address);
    cboVNO->FillList(savedEntriesOf(browsed.party.id));
}

void LendingWindow::showBrowsedParty(const QString& father, const QString& address)
{
    lblFather->setText(father);
    lblAddress->setText(address.simplified());
}

} // namespace zovrek
