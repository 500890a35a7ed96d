#pragma once

#include "db/database.h"
#include "platform/platform.h"

namespace zovrek {

// Opens a file and proves that it is a Zovrek database; otherwise says what is wrong with it.
void openBook(Database& db, const QString& path, const QString& password);

// Opens the program's own database file.
void OpenDatabase(Database& db, const Platform& platform);

} // namespace zovrek
