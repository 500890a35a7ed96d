#include "shell/ui/about_window.h"

#include "common/error_log.h"
#include "db/setup_row.h"
#include "forms/pictures.h"

#include <QStackedWidget>
#include <QTimer>

namespace zovrek {

QWidget* blinkingPictures(const QString& firstName, const QString& secondName)
{
    auto* pictures = new QStackedWidget;
    for (const auto& [name, which] : {std::pair{firstName, Glyph::Deposit}, {secondName, Glyph::Delivery}}) {
        QLabel* picture = label({}, name);
        picture->setPixmap(glyph(which).pixmap(32));
        pictures->addWidget(picture);
    }
    pictures->setFixedSize(36, 36);
    auto* timer = new QTimer{pictures};
    timer->setObjectName("Timer1");
    timer->callOnTimeout(pictures, [pictures] { pictures->setCurrentIndex(1 - pictures->currentIndex()); });
    timer->start(250);
    return pictures;
}

AboutWindow::AboutWindow(UiContext& context) : Form(context, "frmAbout", "About...")
{
    QLabel* title = label(" Z O V R E K ", "lblTitle");
    QFont titleFont{"Noto Serif", 24, QFont::Bold, true};
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    setBold(Label3, 10);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    setBackground(this, {128, 128, 255});
    setContent(column({row({grow(title), blinkingPictures("picIcon1", "picIcon2")}), Label3, line, stretch(),
                       row({cmdOK, cmdSysInfo, stretch()})}),
               5670, 4140);
    setCancelButton(cmdOK);
}

void AboutWindow::Form_Load()
{
    Label3->setText("For " + clsFirm::getFirm(db).MyFirmName);
}

void AboutWindow::StartSysInfo()
{
    try {
        context.platform.start(Tool::SystemInfo);
    } catch (const Error& error) {
        ErrorLog(context.platform, LogFile::General, error.number() == ENOENT ? Error{""} : error);
        tell({"System Information Is Unavailable At This Time"});
    }
}

} // namespace zovrek
