#include "common/text.h"

#include "common/decimal.h"

namespace zovrek {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    return text.mid(first, end - first);
}

QString upperName(const QString& text)
{
    return trimBlanks(text).toUpper();
}

QString properName(const QString& text)
{
    QString name = trimBlanks(text).toLower();
    for (qsizetype at = 0; at < name.size(); ++at)
        if (at == 0 || name[at - 1].isSpace())
            name[at] = name[at].toUpper();
    return name;
}

QString plainNumber(const QString& text)
{
    return Decimal::read(text).text();
}

QString twoDecimals(const QString& text)
{
    return Decimal::read(text).fixed(2);
}

QString joinParts(const QString& separator, const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts)
        if (const QString line = part.simplified(); !line.isEmpty())
            shown << line;
    return shown.join(separator);
}

QString labelled(const QString& label, const QString& part)
{
    const QString line = part.simplified();
    return line.isEmpty() ? QString() : label + line;
}

bool NumericKeyFilter(QChar typed)
{
    return typed < ' ' || (typed >= '.' && typed <= ':');
}

bool amountKeyFilter(QChar typed)
{
    return typed <= ' ' || typed == '.' || (typed >= '0' && typed <= ':');
}

} // namespace zovrek
