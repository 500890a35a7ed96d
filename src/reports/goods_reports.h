#pragma once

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

} // namespace zovrek
