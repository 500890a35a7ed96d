#pragma once

#include <QDateTime>
#include <QString>

namespace zovrek {

struct Folders {
    QString data; // the database, its password file and the error logs
    QString backups;
    QString layouts; // the layouts delivered as files

    QString database() const { return data + "/ZOVREK.MDB"; }
    QString passwordFile() const { return data + "/database-password"; }
    QString prints() const { return data + "/Prints"; }
};

// The workstation, as the audit columns record it.
struct Stamp {
    QString StampBoardSerial;
    std::int32_t StampDiskSerial = 0;
    QString StampLocalIp;
    QString StampLocalHost;
    std::int32_t StampLocalPort = 0;
    QString StampRemoteIp;
    QString StampRecordInfo = "X";
};

enum class Tool { Calculator, AddressBook, Explorer, SystemInfo };

// All that the program asks of the operating system. What cannot be done throws Error.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Folders& folders() const = 0;
    virtual QDateTime now() const = 0;
    virtual Stamp readStamp() const = 0;
    virtual QString databasePassword() const = 0;

    virtual void start(Tool tool) = 0;
    virtual void setWallpaper(const QString& picture) = 0;
    virtual void setCdDoorOpen(bool open) = 0;

    virtual bool runsAtStartup() const = 0;
    virtual void SetRunAtStartup() = 0;
    virtual void ClearRunAtStartup() = 0;

    // Whether a direct print has a printer to go to.
    virtual bool hasPrinter() const = 0;
};

} // namespace zovrek
