#pragma once

#include "printing/report_kind.h"

namespace zovrek {

// The report windows that show the work tables.
std::vector<ReportKind> stockViewers();

} // namespace zovrek
