#pragma once

#include "forms/arrange.h"
#include "printing/report_kind.h"
#include "printing/ui/report_viewer.h"

class QButtonGroup;

namespace zovrek {

// Every report window: a selection bar over the viewer, as its ReportKind describes.
class ReportWindow : public Form {
public:
    ReportWindow(UiContext& context, ReportKind kind);

    void GetReport() { ShowReport(choice()); }

protected:
    void resetZoom();

private:
    void Form_Load() override;

    std::vector<Piece> makeItem(const BarOption& option);
    std::vector<Piece> makeItem(const BarCheck& check);
    std::vector<Piece> makeItem(const BarList& list);
    std::vector<Piece> makeItem(const BarPeriod& period);
    std::vector<Piece> makeItem(const BarText& text);
    std::vector<Piece> makeItem(const BarButton& button);
    // The constructor opens the frame itself.
    std::vector<Piece> makeItem(const BarFrame&) { return {}; }

    void warnWhenReversed(DateBox* picker, const Message& warning);

    ReportChoice choice() const;
    void changed(const QString& control);
    void ShowReport(const ReportChoice& choice);

    ReportKind kind_;
    clsFirm firm_;
    std::map<int, QButtonGroup*> optionGroups_;
    std::vector<Option*> options_;
    std::vector<std::pair<const BarCheck*, CheckBox*>> checks_;
    std::vector<std::pair<const BarList*, ListControl*>> lists_;
    std::vector<TextBox*> texts_;
    std::vector<std::pair<QWidget*, QStringList>> enabledBy_;
    DateBox* from_ = nullptr;
    DateBox* to_ = nullptr;
    bool periodChecked_ = false;
    ReportViewer* CRViewer1 = nullptr;
};

void addReportWindows(Windows& windows, const std::vector<ReportKind>& kinds);

} // namespace zovrek
