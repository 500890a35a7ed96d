#pragma once

#include "fumigation/ui/fumigation_window.h"

namespace zovrek {

class PartyFumigationWindow : public FumigationWindow {
public:
    explicit PartyFumigationWindow(UiContext& context);

private:
    void Form_Load() override;
    void Form_Activate() override { cboName->FillList(store_.activeParties()); }
    void clearEntry() override;
    bool validateEntry() override;
    void showSlip(Id key) override;
    Id saveSlip() override;
    void afterSave(Id key) override { GetPrint(key); }
    void remove(Id key) override { store_.remove(key); }
    void refillList() override { cboChallanID->FillList(store_.list()); }
    bool lineIsComplete() const override;
    void insertLine(const Medicine& medicine) override;

    void addLine(const PartyFumigationLine& line);
    void printShown(const QString& document);
    void GetPrint(Id key);

    PartyFumigationStore store_{context};
    Button* cmdPrint = makeAction("cmdPrint", "&Print", [this] { printShown("SLIP"); });
    NamePicker* cboName = make<NamePicker>("cboName");
    Button* cmdNew = makeNewButton("cmdNew", "Add new Item", "frmMedicineMaster");
    NumberBox* txtVat = sized(make<NumberBox>("txtVat"), 5);
    DropList* cboStack = make<DropList>("cboStack");
    TextBox* txtBlock = sized(make<TextBox>("txtBlock", upperName), 9);
};

} // namespace zovrek
