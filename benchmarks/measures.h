#pragma once

#include <QString>

namespace zovrek {

// The data folders of the generated books.
struct Books {
    QString large;
    QString tenth;
    QString small;
};

// Prints each measure beside its target. True when every target holds.
bool measureAll(const Books& books);

// One of the memory measures, each of which runs in a process of its own. Returns the peak in MB.
int peakMemoryOf(const QString& work, const QString& book);

} // namespace zovrek
