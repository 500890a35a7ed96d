#pragma once

#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "printing/ui/report.h"

class QLabel;
class QPrinter;

namespace zovrek {

// Shows a report's pages, under a bar for paging, zooming and printing. Its controls belong to the form.
class ReportViewer : public QWidget {
public:
    // `closing` ends the bar, and stands out together with Print.
    ReportViewer(Form& form, Prompts& prompts, Button* closing = nullptr);
    ~ReportViewer() override;

    // Null shows nothing.
    void setReport(std::unique_ptr<Report> report);
    const Report* report() const { return report_.get(); }

    void setZoom(int percent);
    int zoom() const;
    // The page in view, from 0.
    int page() const;
    Control* pages() const;

private:
    class Pages;

    void goTo(int page);
    void showPosition();
    QPrinter& printer();
    void print();

    Prompts& prompts_;
    std::unique_ptr<Report> report_;
    std::unique_ptr<QPrinter> printer_;
    Pages* pages_;
    TextBox* txtPage;
    QLabel* lblPageCount;
    DropList* cboZoom;
    QWidget* controls_;
};

// Shows the rows in frmReport, laid out by a file of the Report folder, and returns when the user closes it.
// Throws Error, and shows nothing, when the file is missing or faulty.
void showReportFile(UiContext& context, const QString& fileName, Rows rows);

// Prints without a preview: to the default printer or, where there is none, to a PDF in the Prints folder.
void printDirectly(UiContext& context, const Report& report);

} // namespace zovrek
