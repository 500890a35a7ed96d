#include "deposit/ui/stack_chooser.h"

#include "db/lookups.h"
#include "forms/arrange.h"

namespace zovrek {

StackChooser::StackChooser(Form& form, Database& db) : form_(form), db_(db)
{
    for (SearchList* box : {cboGodown, cboStack}) {
        box->hide();
        box->tabStop = false;
        box->setAutoFillBackground(true);
        box->keys[Qt::Key_Escape] = [this] {
            cboStack->chooseIndex(-1);
            onDone(false);
        };
    }
    cboGodown->keys[Qt::Key_Return] = cboGodown->keys[Qt::Key_Tab] = [this] { takeGodown(); };
    // Wherever the clerk clicks, the stack is chosen first.
    cboGodown->validate = [this] {
        takeGodown();
        return false;
    };
    cboGodown->onLeave = [this] { cboGodown->hide(); };

    cboStack->keys[Qt::Key_Return] = cboStack->keys[Qt::Key_Tab] = [this] {
        if (stackChosen())
            onDone(true);
    };
    cboStack->validate = [this] { return stackChosen(); };
    cboStack->onLeave = [this] {
        cboStack->hide();
        if (const std::optional<ListEntry> stack = cboStack->chosen())
            onChosen(*stack);
    };
}

void StackChooser::fillGodowns()
{
    cboGodown->FillList(lookups::godowns.entries(db_));
}

void StackChooser::open(const QWidget* within, QRect cell)
{
    within_ = within;
    place_ = {cell.topLeft(), QSize{170, 190}};
    if (form_.check(cboGodown->entryCount() > 0, messages::improperSelection))
        present(cboGodown);
}

void StackChooser::present(SearchList* box)
{
    floatOver(box, within_, place_);
    form_.focus(box);
}

void StackChooser::takeGodown()
{
    const std::optional<Id> godown = cboGodown->chosenId();
    ListEntries stacks = godown ? lookups::stacksOf(db_, *godown) : ListEntries{};
    if (!form_.check(!stacks.empty(), messages::improperSelection))
        return;
    std::ranges::stable_sort(stacks, {}, [](const ListEntry& stack) { return stack.text.toCaseFolded(); });
    cboStack->FillList(std::move(stacks));
    present(cboStack);
}

bool StackChooser::stackChosen() const
{
    return form_.check(cboStack->chosen().has_value(), messages::improperSelection);
}

} // namespace zovrek
