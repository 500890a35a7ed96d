#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zovrek {

// The key of a row. Keys start at 1.
using Id = std::int64_t;

// One line of a list that the user chooses from.
struct ListEntry {
    Id id = 0;
    QString text;

    bool operator==(const ListEntry&) const = default;
};

using ListEntries = std::vector<ListEntry>;

// A fixed list; its entries are numbered from 1.
inline ListEntries fixedEntries(std::initializer_list<const char*> texts)
{
    ListEntries entries;
    for (const char* text : texts)
        entries.push_back({static_cast<Id>(entries.size()) + 1, text});
    return entries;
}

} // namespace zovrek
