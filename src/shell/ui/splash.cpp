#include "shell/ui/splash.h"

#include "db/setup_row.h"
#include "forms/arrange.h"
#include "shell/ui/about_window.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace zovrek {

namespace {

// The bar's length and its growth at each tick, in twips.
constexpr int barLength = 6500, barStep = 75;

QLabel* centred(const QString& text, const QString& name, qreal pointSize, const QColor& colour)
{
    QLabel* line = label(text, name);
    line->setAlignment(Qt::AlignCenter);
    setBold(line, pointSize);
    setTextColour(line, colour);
    return line;
}

} // namespace

void centreOnScreen(QWidget& window)
{
    window.adjustSize();
    window.move(window.screen()->geometry().center() - window.rect().center());
}

Splash::Splash(UiContext& context, std::function<void()> handOver)
    : Form(context, "frmSplash", "Zovrek"), handOver_(std::move(handOver))
{
    QString firmName;
    context.stamp = context.platform.readStamp();
    attempt([&] {
        firmName = clsFirm::getFirm(db).MyFirmName;
        readRunSettings(context);
    });

    QLabel* product = centred("Z O V R E K", "lblProductName", 0, Qt::red);
    product->setFont({"Noto Serif", 36, QFont::Bold, true});
    QLabel* mark = centred("R", "Label1", 7, Qt::black);
    mark->setFrameShape(QFrame::Box);
    mark->setFixedSize(16, 16);
    QLabel* firm = centred(firmName.left(120), "Label5", firmName.size() > 26 ? 14 : 21, Qt::blue);
    firm->setWordWrap(true);
    auto* shadow = new QGraphicsDropShadowEffect{firm};
    shadow->setObjectName("Label3");
    shadow->setOffset(0, -2);
    shadow->setColor({192, 192, 192});
    firm->setGraphicsEffect(shadow);
    auto* bar = new QProgressBar;
    bar->setObjectName("Shape2");
    bar->setRange(0, barLength);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(17);

    setContent(
        column(
            {row({stretch(), product, column({mark, stretch()}), stretch()}),
             row({centred("Version :  +1.1", "Label9", 0, Qt::black), stretch(),
                  centred(context.financialYearText, "Label4", 12, Qt::black)}),
             centred("+ + +  Authorised User + + +", "Label2", 0, Qt::black), grow(firm),
             row({blinkingPictures("Image4", "Image5"),
                  grow(centred("Wait !!!      Setting up Environment..........", "Label13", 0, Qt::white))}),
             row({centred("0%", "Label14", 0, Qt::white), grow(bar),
                  centred("100%", "Label15", 0, Qt::white)})}),
        7410, 3900);
    setWindowFlags(startWindowFlags);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::WaitCursor);
    centreOnScreen(*this);

    formKeys[Qt::Key_Escape] = [this] { finish(); };
    auto* timer = new QTimer{this};
    timer->setObjectName("Timer3");
    timer->callOnTimeout(this, [this, bar] {
        if (bar->value() + barStep >= barLength)
            finish();
        bar->setValue(bar->value() + barStep);
    });
    timer->start(100);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.fillRect(rect(), colours::grey);
    const QRect upper = rect().adjusted(3, 3, -3, -72);
    QLinearGradient sky{upper.topLeft(), upper.bottomLeft()};
    sky.setStops({{0, {215, 215, 215}}, {0.45, {236, 236, 230}}, {1, {240, 220, 160}}});
    painter.fillRect(upper, sky);
}

void Splash::finish()
{
    if (!handOver_)
        return;
    std::exchange(handOver_, nullptr)();
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
}

} // namespace zovrek
