#pragma once

#include "printing/report_kind.h"

namespace zovrek {

// Medicine purchases, party fumigations and medicine consumption.
std::vector<ReportKind> fumigationReports();

} // namespace zovrek
