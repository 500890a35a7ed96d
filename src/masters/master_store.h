#pragma once

#include "db/lookups.h"

namespace zovrek {

// The rows of one master table. A master with rules of its own derives from this.
class MasterStore {
public:
    MasterStore(Database& db, NamedTable table) : db_(db), table_(std::move(table)) {}
    virtual ~MasterStore() = default;

    // By name.
    virtual ListEntries list();
    Record load(Id key);
    // Adds a row, or changes the one with that key, in one transaction. Returns the key.
    Id save(std::optional<Id> key, const Columns& columns);
    // Throws InUse while other records name it.
    virtual void remove(Id key);

protected:
    // Throws when that row must stay as it is.
    virtual void requireChangeable(Id /*key*/) {}
    // Makes a row that holds nothing the user has entered yet, and returns its key.
    virtual Id create();
    // Writes what follows from the row just saved.
    virtual void complete(Id /*key*/, const Row& /*saved*/) {}

    void update(Id key, const Columns& columns);

    Database& db_;

private:
    NamedTable table_;
};

} // namespace zovrek
