#include "delivery/ui/delivery_windows.h"

#include "delivery/ui/delivery_window.h"
#include "delivery/ui/stack_transfer_window.h"

namespace zovrek {

void addDeliveryWindows(Windows& windows)
{
    windows.add<DeliveryWindow>("frmGoodsExit");
    windows.add<StackTransferWindow>("frmStackShift");
}

} // namespace zovrek
