#pragma once

#include <QString>

namespace zovrek {

// How a field's text is tidied when the field is left.
using TextRule = QString (*)(const QString&);

// Without blanks at either end; line breaks stay.
QString trimBlanks(const QString& text);
// Trimmed, in capitals.
QString upperName(const QString& text);
// Trimmed, each word's first letter a capital and the others small: Ram Nagar-khurd.
QString properName(const QString& text);
// The number that the text begins with, in its shortest form: 007 -> 7, "" -> 0.
QString plainNumber(const QString& text);
// The number that the text begins with, with two decimals.
QString twoDecimals(const QString& text);

// Which typed characters a field takes. Control keys always pass.
using KeyFilter = bool (*)(QChar);

// Digits, ".", "/" and ":".
bool NumericKeyFilter(QChar typed);
// Digits, ".", ":" and the blank.
bool amountKeyFilter(QChar typed);

} // namespace zovrek
