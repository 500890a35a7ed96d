#pragma once

#include "db/database.h"

namespace zovrek {

// ALL_TRANSECTION, RECIEPT_NO and PARTY_NAME of the deposits of one kind whose number or party name begins
// with the typed text, highest number first.
Rows findReceipts(Database& db, const QString& whrState, const QString& whrNew, const QString& typed);

// Nothing unless the whole text is a number: a slip such as 1O for 10 must not find WHR 1.
std::optional<Decimal> typedReceiptNumber(const QString& text);

} // namespace zovrek
