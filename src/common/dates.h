#pragma once

#include <QDate>

#include <algorithm>

namespace zovrek {

// The program's own date and time formats. They are the same on every machine, with English month names.
inline const QString documentDateFormat = "dd/MMM/yyyy";
inline const QString shortDateFormat = "dd-MMM-yyyy";
inline const QString timeFormat = "hh:mm:ss AP";

QString dateText(QDate date, const QString& format = documentDateFormat);
QString monthName(QDate date);
// January-2010
QString monthYear(QDate date);

// A date as a clerk types it, day first: 31/Jan/2011, 31-1-11, 31.01.2011, 310111. What is left out at the
// end ("31/1", "31") is taken from `near`, if that is given. An unreadable text gives an invalid date.
QDate readDate(const QString& text, QDate near = {});

// Both days belong to it.
struct Period {
    QDate from;
    QDate to;

    bool contains(QDate date) const { return date >= from && date <= to; }
    bool reversed() const { return from > to; }
    Period ordered() const { return {std::min(from, to), std::max(from, to)}; }
    bool operator==(const Period&) const = default;
};

// FROM   01/May/2010   TO   31/May/2010
QString periodText(Period period);

} // namespace zovrek
