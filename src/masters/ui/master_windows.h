#pragma once

#include "forms/windows.h"

namespace zovrek {

// All of them, the ones below included.
void addMasterWindows(Windows& windows);

// The masters that have behaviour of their own.
void addPartyMaster(Windows& windows);
void addSupplierMaster(Windows& windows);
void addAccountMasters(Windows& windows);

} // namespace zovrek
