#pragma once

#include "platform/platform.h"

namespace zovrek {

// Where this user's data lie: ZOVREK_HOME and ZOVREK_BACKUP_DIR, or their defaults.
Folders userFolders();

// ZOVREK_DB_PASSWORD, else the content of the data folder's password file.
QString readDatabasePassword(const Folders& folders);

class LinuxPlatform : public Platform {
public:
    // Whether there is a printer is known only to the part of the program that has windows.
    explicit LinuxPlatform(bool (*printerFound)()) : printerFound_(printerFound) {}

    const Folders& folders() const override { return folders_; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Stamp readStamp() const override;
    QString databasePassword() const override { return readDatabasePassword(folders_); }

    void start(Tool tool) override;
    void setWallpaper(const QString& picture) override;
    void setCdDoorOpen(bool open) override;

    bool runsAtStartup() const override;
    void SetRunAtStartup() override;
    void ClearRunAtStartup() override;

    bool hasPrinter() const override { return printerFound_(); }

private:
    Folders folders_ = userFolders();
    bool (*printerFound_)();
};

} // namespace zovrek
