#pragma once

#include "db/database.h"

namespace zovrek {

// A table of named records, and optionally which of its rows count.
struct NamedTable {
    std::string name;
    std::string keyColumn;
    std::string nameColumn;
    std::string condition = "1";

    // By name; with a prefix, those whose name begins with it.
    ListEntries entries(Database& db, const QString& prefix = {}) const;
    // The entry of that key, whatever the condition says; throws when it is gone.
    ListEntry entry(Database& db, Id key) const;
};

// The lists that several windows choose from.
namespace lookups {

inline const NamedTable villages{"VILLAGE_MASTER", "VILLAGE_ID", "VILLAGE_NAME"};
inline const NamedTable tahseels{"TAHSEEL_MASTER", "TAHSEEL_ID", "TAHSEEL_NAME"};
inline const NamedTable cities{"CITY_MASTER", "CITY_ID", "CITY_NAME"};
inline const NamedTable parties{"PARTY_MASTER", "PARTY_ID", "PARTY_NAME"};
inline const NamedTable banks{"BANK_MASTER", "BNO", "BANK_NAME"};
inline const NamedTable units{"UNIT_MASTER", "UNIT_ID", "UNIT_NAME"};
inline const NamedTable items{"ITEM_MASTER", "ITEM_ID", "ITEM_NAME"};
inline const NamedTable grades{"GRADE_MASTER", "GRADE_ID", "GRADE_NAME"};
inline const NamedTable godowns{"GODOWN_MASTER", "GODOWN_ID", "GODOWN_NAME"};
inline const NamedTable medicines{"MEDICINE_MASTER", "MEDICINE_ID", "MEDICINE_NAME"};
inline const NamedTable suppliers{"VENDOR_MASTER", "VENDOR_ID", "VENDOR_NAME"};
inline const NamedTable stacks{"STACK_MASTER", "STACK_ID", "STACK_NAME"};
inline const NamedTable accountGroups{"GROUP_MASTER", "GROUP_ID", "GROUP_NAME"};
inline const NamedTable ledgers{"LEDGER_MASTER", "LEDGER_ID", "LEDGER_NAME"};

// In the order in which they were added.
ListEntries stacksOf(Database& db, Id godown);

} // namespace lookups

} // namespace zovrek
