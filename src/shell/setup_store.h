#pragma once

#include "db/database.h"
#include "db/passwords.h"

#include <map>

namespace zovrek {

// What the setup window writes into the setup row.
struct SetupChange {
    Columns columns;
    // Only those that were typed anew, as typed.
    std::map<UserKind, QString> passwords;
    std::optional<QByteArray> letterHead;
};

void saveSetup(Database& db, const SetupChange& change);

} // namespace zovrek
