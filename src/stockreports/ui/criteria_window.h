#pragma once

#include "forms/fields.h"
#include "forms/form.h"
#include "stockreports/stock_builds.h"

#include <array>

class QLabel;
class QProgressBar;

namespace zovrek {

struct CriteriaKind {
    QString window;
    QString caption;
    StockBuild build;
    // The report window that follows the build; without one the criteria window stays open.
    QString viewer;
    // Another window over the same rows, reloaded if it is open.
    QString secondPage;
    // Offers "Skip", which shows the rows of the last build.
    bool skips = false;
};

// Asks for a period, runs a build over it and gives way to its report window.
class CriteriaWindow : public Form {
public:
    CriteriaWindow(UiContext& context, CriteriaKind kind);

private:
    void Form_Load() override;

    DateBox* makePicker(const QString& name, QDate Context::*whenOutsideYear);
    void build();
    void showViewer();
    void showProgress(const QString& status, int percent, bool running);

    CriteriaKind kind_;
    DateBox* dtpFrom;
    DateBox* dtpTo;
    QLabel* Label4;
    std::array<QProgressBar*, 2> bars_;
};

} // namespace zovrek
