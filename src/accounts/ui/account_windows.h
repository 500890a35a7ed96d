#pragma once

#include "forms/windows.h"

namespace zovrek {

void addAccountWindows(Windows& windows);

} // namespace zovrek
