#pragma once

#include "common/lookups.h"

namespace zovrek {

// The rows of one master table.
class MasterStore {
public:
    MasterStore(Database& db, NamedTable table) : db_(db), table_(std::move(table)) {}
    virtual ~MasterStore() = default;

    // By name.
    virtual ListEntries list();
    virtual Record load(Id key);
    // Adds a row, or changes the one with that key. Returns the key.
    virtual Id save(std::optional<Id> key, const Columns& columns);
    // Throws InUse while other records name it.
    virtual void remove(Id key);

protected:
    Database& db_;
    NamedTable table_;
};

} // namespace zovrek
