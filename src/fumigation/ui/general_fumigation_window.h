#pragma once

#include "fumigation/ui/fumigation_window.h"

namespace zovrek {

class GeneralFumigationWindow : public FumigationWindow {
public:
    explicit GeneralFumigationWindow(UiContext& context);

private:
    void clearEntry() override;
    void showSlip(Id key) override;
    Id saveSlip() override;
    void remove(Id key) override { store_.remove(key); }
    void refillList() override { cboChallanID->FillList(store_.list()); }
    void insertLine(const Medicine& medicine) override;

    void insertGodown();
    void FillGridGodown(const std::vector<DueStack>& stacks);
    void addLine(const MedicineLine& line);

    GeneralFumigationStore store_{context};
    Button* cmdInsert = makeInsertButton("cmdInsert", "&Ins", [this] { insertGodown(); });
    LineGrid* vsGodown = make<LineGrid>(
        "vsGodown", std::vector{hiddenColumn, fixedColumn("STACK", 22), GridColumn{"NEXT DATE", 12}},
        LineGrid::LastLine);
};

} // namespace zovrek
