#include "db/lookups.h"

namespace zovrek {

ListEntries NamedTable::entries(Database& db, const QString& prefix) const
{
    Query query{"SELECT " + keyColumn + ", " + nameColumn + " FROM " + name + " WHERE (" + condition + ")"};
    if (!prefix.isEmpty())
        query.add("AND " + nameColumn + R"( LIKE ? ESCAPE '\')", likePrefix(prefix));
    return db.entries(query.add("ORDER BY 2, 1"));
}

ListEntry NamedTable::entry(Database& db, Id key) const
{
    return {key,
            db.one("SELECT " + nameColumn + " FROM " + name + " WHERE " + keyColumn + " = ?", key)[0].text()};
}

ListEntries lookups::stacksOf(Database& db, Id godown)
{
    return db.entries("SELECT STACK_ID, STACK_NAME FROM STACK_MASTER WHERE GODOWN_ID = ? ORDER BY STACK_ID",
                      godown);
}

} // namespace zovrek
