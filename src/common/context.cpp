#include "common/context.h"

#include "common/setup_row.h"

namespace zovrek {

void Context::readRunSettings()
{
    const Record setup = readSetup(db, "FYR_FROM, FYR_TO, FYR_OPENING, FYR_CLOSING, F_START, WHR_REMARK1");
    financialYearText = setup["FYR_FROM"].text() + " - " + setup["FYR_TO"].text();
    FyrOpening = setup["FYR_OPENING"].date();
    FyrClosing = setup["FYR_CLOSING"].date();
    FStart = setup["F_START"].textOr("YES");
    DefaultWhrRemark = setup["WHR_REMARK1"].text();
}

} // namespace zovrek
