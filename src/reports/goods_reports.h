#pragma once

#include "common/lookups.h"
#include "printing/report_kind.h"

namespace zovrek {

// The receipt ledger, the exit ledger and the delivery-status annexure.
std::vector<ReportKind> partyLedgerReports();
// The deposit request form and the delivery order, each in English and in Hindi.
std::vector<ReportKind> receiptDocuments();
// The list of parties, and that of their signatures.
std::vector<ReportKind> partyDetailReports();
ReportKind shiftingReport();

// Every deposit's WHR number, the highest first.
ListEntries receiptNumbers(Database& db, const ReportChoice&);

inline auto entriesIn(const NamedTable& table)
{
    return [&table](Database& db, const ReportChoice&) { return table.entries(db); };
}

inline const Message pleaseSelectAParty{"Please Select a Party..."};

} // namespace zovrek
