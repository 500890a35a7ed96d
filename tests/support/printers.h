#pragma once

#include "common/dates.h"
#include "common/decimal.h"
#include "common/error.h"
#include "common/list_entry.h"

#include <QStringList>

#include <gmock/gmock.h>

// How values read in the report of a failed test.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << zovrek::dateText(date).toStdString();
}

namespace zovrek {

inline void PrintTo(Decimal number, std::ostream* out)
{
    *out << number.text().toStdString();
}

inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.text.toStdString() << "\" titled \"" << message.title.toStdString() << "\", icon "
         << static_cast<int>(message.icon);
}

inline void PrintTo(const ListEntry& entry, std::ostream* out)
{
    *out << entry.id << ' ' << entry.text.toStdString();
}

// EXPECT_THAT(text, Says("Total | 150.00"))
MATCHER_P(Says, part, "contains " + testing::PrintToString(QString(part)))
{
    return arg.contains(QString(part));
}

} // namespace zovrek
