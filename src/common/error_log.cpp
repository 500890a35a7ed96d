#include "common/error_log.h"

#include "common/dates.h"

#include <QFile>
#include <QLocale>

namespace zovrek {

void ErrorLog(const Platform& platform, LogFile log, const Error& error, const QString& windowCaption)
{
    if (log == LogFile::None)
        return;
    const char* name = log == LogFile::General    ? "ZOVREKerr.txt"
                       : log == LogFile::Vouchers ? "Stkrr.txt"
                                                  : "Catcherr.txt";
    QFile file{platform.folders().data + '/' + name};
    if (!file.open(QIODevice::Append))
        return;
    const QDateTime now = platform.now();
    QStringList parts{QString::number(error.number()), error.description().simplified(),
                      dateText(now.date(), shortDateFormat), QLocale::c().toString(now.time(), timeFormat)};
    if (!windowCaption.isEmpty())
        parts << windowCaption;
    file.write((" Error Prompt= " + parts.join('-') + "\r\n ============ \r\n").toUtf8());
}

} // namespace zovrek
