#pragma once

#include "common/context.h"
#include "stockreports/progress.h"

namespace zovrek {

// The computations behind the stock reports. Each fills a work table: ITEMWISE, unless another is named.
enum class StockBuild {
    Register, // also of the loss and gain statement
    Summary,  // godownwise and stackwise
    Attestation,
    Groupwise, // GROUPWISE
    OpeningTransfer,
    ShortLedger,
    LongLedger,
    PartyStatement, // PARTY_STATEMENT
    Monthly,        // MONTHLY_STATEMENT
};

// Replaces the work table's rows by those of this period, and notes the period in Context::builtPeriods.
// A reversed period is refused; after any failure the table and its period are as they were.
void runStockBuild(Context& context, StockBuild build, Period period, const BuildProgress& progress = {});

} // namespace zovrek
