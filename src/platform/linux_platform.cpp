#include "platform/linux_platform.h"

#include "common/error.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/statvfs.h>

namespace zovrek {

namespace {

QString folderSetting(const char* variable, const QString& otherwise)
{
    const QString folder = qEnvironmentVariable(variable);
    return QDir(folder.isEmpty() ? otherwise : folder).absolutePath();
}

// Starts the first of these commands whose program is installed, and leaves it to itself.
void startFirstOf(const QList<QStringList>& commands)
{
    for (const QStringList& command : commands) {
        const QString program = QStandardPaths::findExecutable(command.front());
        if (!program.isEmpty() && QProcess::startDetached(program, command.mid(1)))
            return;
    }
    throw Error("File not found", ENOENT);
}

QString localAddress()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};
    char text[INET_ADDRSTRLEN] = "";
    for (const ifaddrs* each = interfaces; each && !*text; each = each->ifa_next)
        if (each->ifa_addr && each->ifa_addr->sa_family == AF_INET && !(each->ifa_flags & IFF_LOOPBACK))
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text,
                      sizeof text);
    freeifaddrs(interfaces);
    return text;
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString autostartEntry()
{
    return autostartFolder() + "/zovrek.desktop";
}

// One argument of a desktop entry's Exec line, which is unescaped twice when it is read.
QString execArgument(QString text)
{
    text.replace('\\', R"(\\\\)").replace('%', "%%").replace('\n', "\\n");
    for (const char special : {'"', '`', '$'})
        text.replace(special, QString(R"(\\)") + special);
    return '"' + text + '"';
}

} // namespace

Folders userFolders()
{
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString prefix = QCoreApplication::applicationDirPath() + "/..";
    const QString installedLayouts = prefix + "/share/zovrek/Report";
    return {.data = folderSetting("ZOVREK_HOME", shared + "/zovrek"),
            .backups = folderSetting("ZOVREK_BACKUP_DIR", QDir::homePath() + "/ZovrekBKP"),
            .layouts =
                QDir::cleanPath(QFileInfo::exists(installedLayouts) ? installedLayouts : prefix + "/Report")};
}

QString readDatabasePassword(const Folders& folders)
{
    if (const QString password = qEnvironmentVariable("ZOVREK_DB_PASSWORD"); !password.isEmpty())
        return password;
    try {
        return QString::fromUtf8(readFile(folders.passwordFile())).section('\n', 0, 0);
    } catch (const Error& error) {
        throw Error("The database password is not set. Set ZOVREK_DB_PASSWORD or restore its file. " +
                        error.description(),
                    error.number());
    }
}

Stamp LinuxPlatform::readStamp() const
{
    Stamp stamp{.StampLocalIp = localAddress(), .StampLocalHost = QSysInfo::machineHostName()};
    if (QFile serial{"/sys/class/dmi/id/board_serial"}; serial.open(QIODevice::ReadOnly))
        stamp.StampBoardSerial = serial.readAll().trimmed();
    if (struct statvfs volume; statvfs("/", &volume) == 0)
        stamp.StampDiskSerial = static_cast<std::int32_t>(volume.f_fsid);
    return stamp;
}

void LinuxPlatform::start(Tool tool)
{
    switch (tool) {
    case Tool::Calculator:
        return startFirstOf({{"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"}, {"xcalc"}});
    case Tool::AddressBook:
        return startFirstOf({{"gnome-contacts"}, {"kaddressbook"}, {"thunderbird", "-addressbook"}});
    case Tool::Explorer:
        return startFirstOf({{"x-www-browser"}, {"firefox"}, {"firefox-esr"}, {"chromium"}});
    case Tool::SystemInfo:
        return startFirstOf(
            {{"hardinfo"}, {"kinfocenter"}, {"gnome-system-monitor"}, {"mate-system-monitor"}});
    }
}

void LinuxPlatform::setWallpaper(const QString& picture)
{
    const QString path = QFileInfo(picture).absoluteFilePath();
    startFirstOf({{"plasma-apply-wallpaperimage", path},
                  {"pcmanfm", "--set-wallpaper", path},
                  {"gsettings", "set", "org.gnome.desktop.background", "picture-uri",
                   QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)},
                  {"feh", "--no-fehbg", "--bg-fill", path}});
}

void LinuxPlatform::setCdDoorOpen(bool open)
{
    startFirstOf({open ? QStringList{"eject"} : QStringList{"eject", "--trayclose"}});
}

bool LinuxPlatform::runsAtStartup() const
{
    return QFileInfo::exists(autostartEntry());
}

void LinuxPlatform::SetRunAtStartup()
{
    makeFolder(autostartFolder());
    writePrivateFile(autostartEntry(), "[Desktop Entry]\nType=Application\nName=Zovrek\nExec=" +
                                           execArgument(QCoreApplication::applicationFilePath()).toUtf8() +
                                           '\n');
}

void LinuxPlatform::ClearRunAtStartup()
{
    QFile::remove(autostartEntry());
}

} // namespace zovrek
