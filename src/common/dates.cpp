#include "common/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace zovrek {

namespace {

int readMonth(const QString& text)
{
    if (text.front().isDigit())
        return text.toInt();
    for (int month = 1; month <= 12; ++month)
        if (QLocale::c().monthName(month).startsWith(text, Qt::CaseInsensitive))
            return month;
    return 0;
}

int readYear(const QString& text)
{
    const int year = text.toInt();
    if (text.size() == 4)
        return year >= 1900 ? year : 0;
    return year + (year < 70 ? 2000 : 1900);
}

} // namespace

QString dateText(QDate date, const QString& format)
{
    return QLocale::c().toString(date, format);
}

QString monthName(QDate date)
{
    return dateText(date, "MMMM");
}

QString monthYear(QDate date)
{
    return dateText(date, "MMMM-yyyy");
}

QDate readDate(const QString& text, QDate near)
{
    static const QRegularExpression packed{R"(^(\d\d)(\d\d|[A-Za-z]{3})(\d\d|\d{4})?$)"};
    static const QRegularExpression parted{
        R"(^(\d\d?)(?:[-/. ]+(\d\d?|[A-Za-z]{3,})(?:[-/. ]+(\d\d|\d{4}))?)?$)"};
    QRegularExpressionMatch match = parted.match(text.trimmed());
    if (!match.hasMatch())
        match = packed.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const QString month = match.captured(2), year = match.captured(3);
    return {year.isEmpty() ? near.year() : readYear(year), month.isEmpty() ? near.month() : readMonth(month),
            match.captured(1).toInt()};
}

QString periodText(Period period)
{
    return "FROM   " + dateText(period.from) + "   TO   " + dateText(period.to);
}

} // namespace zovrek
