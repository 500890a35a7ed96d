#pragma once

#include "db/database.h"

namespace zovrek {

// ALL_TRANSECTION, RECIEPT_NO and PARTY_NAME of the deposits of one kind whose number or party name begins
// with the typed text, highest number first.
Rows findReceipts(Database& db, const QString& whrState, const QString& whrNew, const QString& typed);

} // namespace zovrek
