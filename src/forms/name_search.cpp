#include "forms/name_search.h"

#include "forms/form.h"

namespace zovrek {

void connectNameSearch(Form& form, ListControl* box, PickList* list, NameSearch search)
{
    box->keys[Qt::Key_Return] = [&form, box, list, search] {
        {
            const WaitCursor waitCursor;
            list->FillList(search.find(trimBlanks(box->text())));
        }
        if (!form.check(!list->entries().empty(), search.notFound))
            return;
        // The entry that the box holds must not give way to a namesake.
        if (!list->SelectByItemData(box->chosenId().value_or(0)))
            list->chooseIndex(0);
        if (search.openList)
            search.openList();
        else
            list->openBelow(box->widget());
    };
    list->onTake = [&form, box, list, search] {
        const ListEntry entry = list->requireChoice();
        box->FillList({entry});
        box->chooseIndex(0);
        form.focus(search.next ? search.next : box);
        if (search.onTaken)
            search.onTaken(entry);
    };
}

} // namespace zovrek
