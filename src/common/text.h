#pragma once

#include <QStringList>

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

// The parts that are not blank, each on one line, with the separator between them: an empty part takes its
// separator with it. joinParts(", ", {"Mandi Road", " ", "Vidisha"}) is "Mandi Road, Vidisha".
QString joinParts(const QString& separator, const QStringList& parts);
// The label before the part, or nothing when the part is blank: "Ph." and "" give "".
QString labelled(const QString& label, const QString& part);

// Which typed characters a field takes. Control keys always pass.
using KeyFilter = bool (*)(QChar);

// Digits, ".", "/" and ":".
bool NumericKeyFilter(QChar typed);
// Digits, ".", ":" and the blank.
bool amountKeyFilter(QChar typed);

} // namespace zovrek
