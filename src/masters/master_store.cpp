#include "masters/master_store.h"

namespace zovrek {

ListEntries MasterStore::list()
{
    return table_.entries(db_);
}

Record MasterStore::load(Id key)
{
    return db_.one("SELECT * FROM " + table_.name + " WHERE " + table_.keyColumn + " = ?", key);
}

Id MasterStore::save(std::optional<Id> key, const Columns& columns)
{
    Transaction transaction{db_};
    if (key)
        requireChangeable(*key);
    else
        key = create();
    update(*key, columns);
    complete(*key, load(*key));
    transaction.commit();
    return *key;
}

void MasterStore::remove(Id key)
{
    requireChangeable(key);
    db_.run("DELETE FROM " + table_.name + " WHERE " + table_.keyColumn + " = ?", key);
}

Id MasterStore::create()
{
    const Id key = db_.nextKey(table_.name, table_.keyColumn);
    db_.insert(table_.name, {{table_.keyColumn, key}});
    return key;
}

void MasterStore::update(Id key, const Columns& columns)
{
    db_.update(table_.name, columns, table_.keyColumn, key);
}

} // namespace zovrek
