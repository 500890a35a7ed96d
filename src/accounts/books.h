#pragma once

#include "printing/report_kind.h"

namespace zovrek {

// The whole journal, one ledger, group or voucher type, the cash book or the bank book, for a period.
ReportKind ledgerReport();
ReportKind trialBalanceReport();

} // namespace zovrek
