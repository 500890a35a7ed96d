#pragma once

#include "forms/windows.h"

namespace zovrek {

void addMasterWindows(Windows& windows);

} // namespace zovrek
