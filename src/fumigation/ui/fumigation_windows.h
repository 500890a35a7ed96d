#pragma once

#include "forms/windows.h"

namespace zovrek {

void addFumigationWindows(Windows& windows);

} // namespace zovrek
