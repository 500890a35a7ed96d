#include "forms/pictures.h"
#include "platform/linux_platform.h"
#include "shell/ui/program.h"

#include <QApplication>
#include <QPrinterInfo>

int main(int argc, char** argv)
{
    using namespace zovrek;

    const QApplication application{argc, argv};
    QApplication::setWindowIcon(glyph(Glyph::Program));
    applyLook();

    LinuxPlatform platform{[] { return !QPrinterInfo::availablePrinterNames().isEmpty(); }};
    DesktopPrompts prompts;
    Program program{platform, prompts, [] { QApplication::exit(0); }};
    const Program::Start start = program.Main();
    if (start != Program::Start::Running)
        return start == Program::Start::Failed ? 1 : 0;
    return QApplication::exec();
}
