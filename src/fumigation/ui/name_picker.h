#pragma once

#include "db/lookups.h"
#include "forms/form.h"
#include "forms/name_search.h"

namespace zovrek {

// The box of a supplier, party or medicine, with its pick list.
class NamePicker : public NameBox {
public:
    // Enter searches the table.
    void connectTo(Database& db, const NamedTable& table, PickList* list, NameSearch search);

    PickList* list() const { return list_; }

private:
    PickList* list_ = nullptr;
};

} // namespace zovrek
