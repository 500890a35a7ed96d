#include "stockreports/ui/criteria_window.h"

#include "forms/arrange.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QRegularExpression>

namespace zovrek {

namespace {

const QString idle = "Report Generation...";

QProgressBar* edgeBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setFixedWidth(17);
    // Nothing moves when the bars appear.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    return bar;
}

// A label that underlines the letters which the text marks with "&", as the buttons show their access keys.
QLabel* accessKeyLabel(const QString& text, const QString& name)
{
    static const QRegularExpression marked{"&amp;(.)"};
    QLabel* shown = label({}, name);
    shown->setTextFormat(Qt::RichText);
    shown->setText(text.toHtmlEscaped().replace(marked, "<u>\\1</u>").replace('\n', "<br>"));
    return shown;
}

} // namespace

CriteriaWindow::CriteriaWindow(UiContext& context, CriteriaKind kind)
    : Form(context, kind.window, kind.caption), kind_(std::move(kind))
{
    auto* cmdOK = make<Button>("cmdOK", "&Ok", [this] { build(); });
    dtpFrom = makePicker("dtpFrom", &Context::FyrOpening);
    dtpTo = makePicker("dtpTo", &Context::FyrClosing);
    auto* cmdCancel = make<Button>("cmdCancel", "&Cancel", [this] { unload(); });
    formKeys[Qt::Key_Escape] = cmdCancel->onClick;
    std::vector<Button*> buttons{cmdOK, cmdCancel};
    if (kind_.skips)
        buttons.insert(buttons.begin() + 1, make<Button>("cmdSkip", "&Skip", [this] { showViewer(); }));
    for (Button* button : buttons) {
        button->causesValidation = false;
        button->setMinimumHeight(33);
    }

    QLabel* Label1 = accessKeyLabel(
        "Select Date Range and Press &OK to generate\nreport. Press &Cancel to return.", "Label1");
    Label1->setAlignment(Qt::AlignRight);
    Label4 = label(idle, "Label4");
    Label4->setAlignment(Qt::AlignCenter);
    bars_ = {edgeBar("ProgressBar1"), edgeBar("ProgressBar2")};
    QLayout* dates = grid({{label("From : ", "Label2"), dtpFrom}, {label("To : ", "Label3"), dtpTo}});
    dates->setSpacing(12);
    QLayout* middle = column({Label1, stretch(), row({stretch(), dates, stretch()}), stretch(),
                              row({buttons.begin(), buttons.end()}), Label4});
    QGroupBox* Frame1 = frame("Frame1", {}, row({bars_[0], grow(middle), bars_[1]}));
    for (QWidget* widget : Frame1->findChildren<QWidget*>())
        setBold(widget);
    setContent(column({Frame1}), 4815, 3855);
}

DateBox* CriteriaWindow::makePicker(const QString& name, QDate Context::*whenOutsideYear)
{
    auto* picker = make<DateBox>(name, "  dd / MMM / yyyy");
    // No control here causes validation: a typed date is then taken as the focus leaves, and this rule can
    // call it back.
    picker->causesValidation = false;
    picker->onChange = [=, this] {
        if (!context.financialYear().contains(picker->date()))
            picker->setDate(context.*whenOutsideYear);
        else if (!check(dtpFrom->date() <= dtpTo->date(), messages::invalidDateRange))
            focus(picker);
    };
    return picker;
}

void CriteriaWindow::Form_Load()
{
    showProgress(idle, 0, false);
    dtpFrom->setDate(context.today());
    dtpTo->setDate(context.today());
}

void CriteriaWindow::showProgress(const QString& status, int percent, bool running)
{
    Label4->setText(status);
    for (QProgressBar* bar : bars_) {
        bar->setVisible(running);
        bar->setValue(percent);
    }
}

void CriteriaWindow::build()
{
    if (!ValidateForm())
        return;
    try {
        const Busy busy{*this};
        runStockBuild(context, kind_.build, {dtpFrom->date(), dtpTo->date()},
                      [&](const QString& status, int percent) {
                          showProgress(status, percent, true);
                          busy.yield();
                      });
    } catch (...) {
        showProgress(idle, 0, false);
        throw;
    }
    if (!kind_.viewer.isEmpty())
        showViewer();
}

void CriteriaWindow::showViewer()
{
    unload();
    // A viewer that is open holds the rows of an earlier build.
    Windows& windows = context.windows;
    for (const QString& viewer : {kind_.secondPage, kind_.viewer}) {
        Form* stale = windows.find(viewer);
        if (stale) {
            stale->unload();
            // Deleted now, its rows make room for the new ones.
            QCoreApplication::sendPostedEvents(stale->parent(), QEvent::DeferredDelete);
        }
        if (stale || viewer == kind_.viewer)
            windows.open(viewer);
    }
}

} // namespace zovrek
