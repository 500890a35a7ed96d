#pragma once

#include "forms/windows.h"

namespace zovrek {

void addDeliveryWindows(Windows& windows);

} // namespace zovrek
