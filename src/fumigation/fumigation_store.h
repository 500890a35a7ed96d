#pragma once

#include "common/context.h"
#include "db/database.h"
#include "fumigation/fumigation.h"

namespace zovrek {

namespace messages {

inline const Message selectParty{"Select Employee... ", "SYS Error 1002", Icon::Exclamation};

} // namespace messages

// In both stores, save() stores a new record under the next slip number, or replaces the one of that key, and
// reckons the bill's total and net from the lines.

class GeneralFumigationStore {
public:
    explicit GeneralFumigationStore(Context& context) : context_(context), db_(context.db) {}

    // By code, as text, descending.
    ListEntries list();
    GeneralFumigation load(Id key);
    Id save(std::optional<Id> key, const GeneralFumigation& fumigation);
    void remove(Id key);

    // All stacks of a godown that is fumigated on that day, each due again after the setup's interval.
    std::vector<DueStack> stacksDue(Id godown, QDate fumigated);

private:
    Context& context_;
    Database& db_;
};

class PartyFumigationStore {
public:
    explicit PartyFumigationStore(Context& context) : context_(context), db_(context.db) {}

    // FP-1 - RAM LAL, newest first.
    ListEntries list();
    PartyFumigation load(Id key);
    Id save(std::optional<Id> key, const PartyFumigation& fumigation);
    void remove(Id key);

    ListEntries activeParties();
    // G1 - S1, by name; without a godown, those of all godowns.
    ListEntries stacks(std::optional<Id> godown);
    // For the layout dsrIssue.
    Rows slipRows(Id key);

private:
    Context& context_;
    Database& db_;
};

} // namespace zovrek
