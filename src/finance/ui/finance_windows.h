#pragma once

#include "forms/windows.h"

namespace zovrek {

void addFinanceWindows(Windows& windows);

} // namespace zovrek
