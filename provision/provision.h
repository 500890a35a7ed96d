#pragma once

#include "db/database.h"
#include "platform/platform.h"

namespace zovrek {

// The year in which the April-to-March financial year of that day begins.
int financialYearOf(QDate day);

// The password that a new database gets unless ZOVREK_DB_PASSWORD names another.
QString deliveredPassword();

// Writes a new database with every table and the delivered rows, and makes the backup folder.
// It never overwrites a database.
void provision(const Folders& folders, const QString& password, QDate today);

void setFinancialYear(Database& db, int firstYear);

} // namespace zovrek
