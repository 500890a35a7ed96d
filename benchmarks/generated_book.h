#pragma once

#include "common/dates.h"
#include "db/database.h"

namespace zovrek {

inline constexpr int largeBook = 100'000;
inline constexpr int smallBook = largeBook / 100;

// The ten years that end with the database's financial year.
Period tenYears(Database& db);

// Fills a new database with ten years of business, the same every time. For each ten WHRs there are a party,
// 20 goods lines, 15 deliveries with 30 lines, and 50 journal rows; and a few liens, loans and the like.
void generateBook(Database& db, int whrs);

} // namespace zovrek
