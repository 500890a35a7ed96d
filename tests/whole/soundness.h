#pragma once

#include "db/database.h"

#include <QStringList>

namespace zovrek {

// What is wrong with the books: damaged pages, vouchers that do not balance, orphans, totals and postings
// that differ from their document.
QStringList faultsOf(Database& db);

// Differs when any value of any table does.
QByteArray fingerprint(Database& db);

} // namespace zovrek
