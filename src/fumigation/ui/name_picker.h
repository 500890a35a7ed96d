#pragma once

#include "common/lookups.h"
#include "forms/form.h"
#include "forms/name_search.h"

namespace zovrek {

// The box of a supplier, party or medicine, with its pick list. Names may repeat, so a name that is only
// typed chooses nothing: it must be taken from the list.
class NamePicker : public LookupBox {
public:
    // Enter searches the table; a taken entry becomes the box's only one.
    void connectTo(Database& db, const NamedTable& table, PickList* list, NameSearch search);

    PickList* list() const { return list_; }

private:
    bool commitInput(bool) override { return true; }

    PickList* list_ = nullptr;
};

} // namespace zovrek
