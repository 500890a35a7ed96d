#pragma once

#include "common/decimal.h"

namespace zovrek {

// Amounts in words on the Indian scale. These texts are stored with the records, so their spelling
// ("Forteen") and their double blanks ("Twenty  Thousand") must stay as they are.

// Rs. Twelve Thousand Three Hundred Forty Five and Fifty paise only
QString AmountInWords(Decimal amount);
// Twelve Thousand Three Hundred Forty Five and Fifty only
QString NumberInWords(Decimal amount);

} // namespace zovrek
