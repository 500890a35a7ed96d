#include "shell/setup_store.h"

#include "db/setup_row.h"

namespace zovrek {

void saveSetup(Database& db, const SetupChange& change)
{
    Columns columns = change.columns;
    for (const auto& [kind, password] : change.passwords)
        columns.emplace_back(passwordColumn(kind), storedPassword(password));
    if (change.letterHead)
        columns = columns + Columns{{"PHOTO", *change.letterHead}, {"PHOTO_LEN", change.letterHead->size()}};
    db.update("ZOVREK_SETUP", columns, "rowid", readSetup(db, "rowid")[0].integer());
}

} // namespace zovrek
