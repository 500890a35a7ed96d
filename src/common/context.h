#pragma once

#include "common/dates.h"
#include "common/list_entry.h"
#include "platform/platform.h"

#include <map>

namespace zovrek {

class Database;

// The services and shared values of one run. There are no mutable globals: whoever needs one of these is
// handed the context.
struct Context {
    Context(Database& database, Platform& machine) : db(database), platform(machine) {}

    Database& db;
    Platform& platform;

    // Read from the setup row at start, by readRunSettings() (db/setup_row.h).
    QString financialYearText;
    QDate FyrOpening;
    QDate FyrClosing;
    QString FStart = "YES";
    QString DefaultWhrRemark;

    Stamp stamp;
    Id UserId = 0;

    // The period for which each work table was last built in this run, by table name.
    std::map<QString, Period> builtPeriods;

    QDate today() const { return platform.now().date(); }
    Period financialYear() const { return {FyrOpening, FyrClosing}; }
};

} // namespace zovrek
