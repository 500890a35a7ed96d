#pragma once

#include "forms/windows.h"

namespace zovrek {

void addStockReportWindows(Windows& windows);

} // namespace zovrek
