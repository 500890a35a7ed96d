#pragma once

#include "printing/report_kind.h"

namespace zovrek {

// The loan statement, the recovery statement and the list of WHRs under lien.
std::vector<ReportKind> financeReports();

} // namespace zovrek
