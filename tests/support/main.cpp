#include "forms/look.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No display is needed: the windows appear on a screen in memory, of the smallest size that we support.
    const QTemporaryDir folder;
    QFile screen{folder.filePath("screen.json")};
    screen.open(QIODevice::WriteOnly);
    screen.write(
        R"({"screens": [{"name": "test", "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("OpenType support missing"))
            std::cerr << text.toStdString() << '\n';
    });

    const QApplication application{argc, argv};
    zovrek::applyLook();
    return RUN_ALL_TESTS();
}
