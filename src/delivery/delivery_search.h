#pragma once

#include "db/database.h"

namespace zovrek {

enum class DeliverySearchBy { Nothing, Number, Whr, Party };

// EXIT_ID, EXIT_NUMBER, RECEIPT_NO and PARTY_NAME of the deliveries whose searched value begins with the
// typed text, highest number first.
Rows findDeliveries(Database& db, DeliverySearchBy by, const QString& typed = {});

} // namespace zovrek
