#pragma once

#include "forms/lists.h"

namespace zovrek {

// A name that is found by its beginning: Enter in the box lists the matches in a pick list, with the first
// one highlighted, and Enter or a double-click there takes it into the box.
struct NameSearch {
    // Given the box's trimmed text.
    std::function<ListEntries(const QString& typed)> find;
    Message notFound;
    // Gets the focus once an entry is taken.
    Control* next = nullptr;
    // The box now holds the entry.
    std::function<void(const ListEntry&)> onTaken;
    // Opens the list; by default below the box.
    Control::Action openList;
};

// Names may repeat, so one that is only typed here chooses nothing: it must be taken from the list.
class NameBox : public LookupBox {
    bool commitInput(bool) override { return true; }
};

// A taken entry becomes the box's only one, so that no stray arrow key changes it.
void connectNameSearch(Form& form, ListControl* box, PickList* list, NameSearch search);

} // namespace zovrek
