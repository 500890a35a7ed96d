#pragma once

#include "db/database.h"
#include "platform/platform.h"

namespace zovrek {

// Opens a file and proves that it is a Zovrek database; otherwise says what is wrong with it.
void openBook(Database& db, const QString& path, const QString& password);

// Opens the program's own database file.
void OpenDatabase(Database& db, const Platform& platform);

// Opening reads only the first pages. This opens the file on a connection of its own and reads every page,
// which also proves each one's signature, and throws when one is damaged. It writes nothing, and so may run
// on another thread, beside the program's own connection.
void checkEveryPage(const QString& path, const QString& password);

} // namespace zovrek
