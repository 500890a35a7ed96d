#pragma once

#include "forms/windows.h"

namespace zovrek {

// Registers every window that a menu or another window can open.
void addWorkWindows(Windows& windows);

} // namespace zovrek
