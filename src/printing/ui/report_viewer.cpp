#include "printing/ui/report_viewer.h"

#include "forms/arrange.h"
#include "platform/files.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace zovrek {

namespace {

void preparePrinter(QPrinter& printer, const Report& report)
{
    printer.setFullPage(true);
    printer.setPageOrientation(report.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(report.name());
}

// Qt passes over a failed write, such as to a full disk.
void checkPrintedFile(const QString& path)
{
    QFile file{path};
    constexpr int tail = 16;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - tail)) ||
        !file.read(tail).contains("%%EOF"))
        throw Error("The file could not be written: " + path);
}

class ReportFileWindow : public Form {
public:
    explicit ReportFileWindow(UiContext& context) : Form(context, "frmReport", "Receipt...")
    {
        openMaximised();
        setContent(column({CRViewer1}));
        setCancelButton(cmdClose);
        setTabOrder({CRViewer1->pages()});
    }

    void GetReport(std::unique_ptr<Report> report) { CRViewer1->setReport(std::move(report)); }

private:
    void resizeEvent(QResizeEvent*) override { CRViewer1->setZoom(100); }

    Button* cmdClose = make<Button>("cmdClose", "&Close", [this] { unload(); });
    ReportViewer* CRViewer1 = new ReportViewer{*this, context.prompts, cmdClose};
};

} // namespace

// The pages one below the other. Only those in view are painted.
class ReportViewer::Pages : public QAbstractScrollArea, public Control {
public:
    Pages()
    {
        showsFocusColour = false;
        setFocusPolicy(Qt::StrongFocus);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
        keys[Qt::Key_Home] = [this] { verticalScrollBar()->setValue(0); };
        keys[Qt::Key_End] = [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); };
    }

    void set(const Report* shown, int percent)
    {
        const int page = shown == report ? pageInView() : 0;
        report = shown;
        zoom = percent;
        updateRanges();
        goTo(page);
        viewport()->update();
    }

    int pageInView() const
    {
        return report ? std::min(verticalScrollBar()->value() / pitch(), report->pageCount() - 1) : 0;
    }
    void goTo(int page) { verticalScrollBar()->setValue(report ? page * pitch() : 0); }

    const Report* report = nullptr;
    int zoom = 100;

private:
    static constexpr int gap = 10;

    double scale() const { return zoom / 100.0 * 96 / 72; }
    QSize sheet() const { return report ? (report->pageSize() * scale()).toSize() : QSize{}; }
    int pitch() const { return sheet().height() + gap; }

    void updateRanges()
    {
        // The last page can always be scrolled to the top, however small it is shown.
        const int lastTop = report ? (report->pageCount() - 1) * pitch() : 0;
        verticalScrollBar()->setRange(0, lastTop + std::max(0, pitch() + gap - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        horizontalScrollBar()->setRange(0, std::max(0, sheet().width() + 2 * gap - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

    void resizeEvent(QResizeEvent*) override { updateRanges(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter{viewport()};
        painter.fillRect(viewport()->rect(), colours::grey);
        const int left =
            std::max(gap, (viewport()->width() - sheet().width()) / 2) - horizontalScrollBar()->value();
        for (int page = pageInView(); report && page < report->pageCount(); ++page) {
            const QRect place{{left, gap + page * pitch() - verticalScrollBar()->value()}, sheet()};
            if (place.top() > viewport()->height())
                break;
            painter.resetTransform();
            painter.fillRect(place, Qt::white);
            try {
                painter.translate(place.topLeft());
                painter.scale(scale(), scale());
                report->paintPage(painter, page);
            } catch (const Error& error) {
                // No message box can come up in the middle of painting.
                painter.drawText(QPointF{30, 40}, "This page cannot be shown. " + error.description());
            }
        }
    }
};

ReportViewer::ReportViewer(Form& form, Prompts& prompts, Button* closing) : prompts_(prompts)
{
    const auto pager = [&](const char* name, const char* caption, const char* tip,
                           std::function<int()> target) {
        Button* button = sized(form.make<Button>(name, caption, [=, this] { goTo(target()); }), 3);
        button->setToolTip(tip);
        return button;
    };
    setObjectName("CRViewer1");
    pages_ = form.make<Pages>("pages");
    Button* first = pager("cmdFirstPage", "|<", "First page", [] { return 0; });
    Button* previous = pager("cmdPreviousPage", "<", "Previous page", [this] { return page() - 1; });
    txtPage = sized(form.make<TextBox>("txtPage", nullptr, NumericKeyFilter), 5);
    Button* next = pager("cmdNextPage", ">", "Next page", [this] { return page() + 1; });
    Button* last = pager("cmdLastPage", ">|", "Last page", [this] { return report_->pageCount() - 1; });
    cboZoom = sized(form.make<DropList>("cboZoom"), 9);
    auto* setup = form.make<Button>("cmdPrinterSetup", "Pr&inter Setup...",
                                    [this] { prompts_.setUpPrinter(printer()); });
    auto* cmdPrint = form.make<Button>("cmdPrint", "&Print", [this] { print(); });
    lblPageCount = label({}, "lblPageCount");

    txtPage->setAlignment(Qt::AlignRight);
    txtPage->setMaxLength(7);
    txtPage->keys[Qt::Key_Return] = [this] { goTo(txtPage->text().toInt() - 1); };
    ListEntries zooms;
    for (const int percent : {25, 50, 75, 85, 100, 125, 150, 200, 300})
        zooms.push_back({percent, QString::number(percent) + '%'});
    cboZoom->FillList(zooms);
    cboZoom->onChoose = [this] { setZoom(static_cast<int>(*cboZoom->chosenId())); };
    connect(pages_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showPosition(); });

    controls_ = new QWidget;
    controls_->setLayout(row({first, previous, txtPage, lblPageCount, next, last, "   Zoom :", cboZoom,
                              stretch(), setup, cmdPrint}));
    controls_->layout()->setContentsMargins({});
    QLayout* bar = row({grow(controls_)});
    if (closing) {
        bar->addWidget(closing);
        for (Button* button : {cmdPrint, closing}) {
            setBackground(button, colours::lightRed);
            setBold(button);
        }
    }
    setLayout(column({bar, grow(pages_)}));
    layout()->setContentsMargins({});
    setZoom(100);
    setReport(nullptr);
}

ReportViewer::~ReportViewer()
{
    pages_->report = nullptr;
}

void ReportViewer::setReport(std::unique_ptr<Report> report)
{
    pages_->set(report.get(), zoom());
    report_ = std::move(report);
    controls_->setEnabled(report_ != nullptr);
    showPosition();
}

void ReportViewer::setZoom(int percent)
{
    cboZoom->SelectByItemData(percent);
    pages_->set(report_.get(), percent);
}

int ReportViewer::zoom() const
{
    return pages_->zoom;
}

int ReportViewer::page() const
{
    return pages_->pageInView();
}

Control* ReportViewer::pages() const
{
    return pages_;
}

void ReportViewer::goTo(int page)
{
    pages_->goTo(std::clamp(page, 0, report_->pageCount() - 1));
    showPosition();
}

void ReportViewer::showPosition()
{
    txtPage->setText(report_ ? QString::number(page() + 1) : "");
    lblPageCount->setText(report_ ? "of " + QString::number(report_->pageCount()) : "");
}

QPrinter& ReportViewer::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize{QPageSize::A4});
        preparePrinter(*printer_, *report_);
    }
    return *printer_;
}

void ReportViewer::print()
{
    if (!prompts_.choosePrinter(printer()))
        return;
    const WaitCursor waitCursor;
    const int last = report_->pageCount();
    const bool ranged = printer().printRange() == QPrinter::PageRange && printer().fromPage() > 0;
    if (ranged && printer().fromPage() > last)
        throw Error(QString("The report ends with page %1.").arg(last));
    int from = ranged ? printer().fromPage() : 1;
    int to = ranged ? std::min(printer().toPage(), last) : last;
    if (printer().pageOrder() == QPrinter::LastPageFirst)
        std::swap(from, to);
    report_->print(printer(), from - 1, to - 1);
    if (!printer().outputFileName().isEmpty())
        checkPrintedFile(printer().outputFileName());
}

void showReportFile(UiContext& context, const QString& fileName, Rows rows)
{
    ReportFileWindow window{context};
    {
        const WaitCursor waitCursor;
        const QString layout =
            QString::fromUtf8(readFile(context.platform.folders().layouts + '/' + fileName));
        window.GetReport(std::make_unique<Report>(fileName, layout, std::move(rows)));
    }
    context.windows.showModal(window, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

void printDirectly(UiContext& context, const Report& report)
{
    const WaitCursor waitCursor;
    if (context.platform.hasPrinter()) {
        QPrinter printer{QPrinter::HighResolution};
        printer.setPageSize(QPageSize{QPageSize::A4});
        preparePrinter(printer, report);
        return report.print(printer, 0, report.pageCount() - 1);
    }
    const QString folder = context.platform.folders().prints();
    makeFolder(folder);
    const QString stem = folder + '/' + report.name() + context.platform.now().toString("-yyyyMMdd-hhmmss");
    QString path = stem + ".pdf";
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = stem + '-' + QString::number(copy) + ".pdf";
    report.writePdf(path);
}

} // namespace zovrek
