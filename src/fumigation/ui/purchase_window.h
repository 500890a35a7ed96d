#pragma once

#include "fumigation/purchase_store.h"
#include "fumigation/ui/medicine_lines_window.h"

namespace zovrek {

// Reached by a key, it opens its first purchase.
class PurchaseList : public RowList {
public:
    PurchaseList() : RowList({{"INVOICE", "PO_NO", 20}, {"V NO", "STN_NUMBER", 6}}) {}

private:
    void keyReleaseEvent(QKeyEvent* event) override;
};

class PurchaseWindow : public MedicineLinesWindow {
public:
    explicit PurchaseWindow(UiContext& context);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void clearEntry() override;
    void startAdd() override;
    void startEdit() override { focus(CboVender); }
    bool validateEntry() override;
    Id save() override;
    void remove(Id key) override { store_.remove(key); }
    void refillList() override { vsCombo->fill(store_.list()); }

    void insertLine(const Medicine& medicine) override;
    void proposeFrom(const Medicine& medicine) override;
    void openMedicineList() override;
    void recompute(int row) override;
    void leaveGrid() override;

    void layOut();
    void connectPickers();
    void offerMaster(NamePicker* picker, const NamedTable& table, const QString& what, const QString& master);
    void followInIssueUnits(NumberBox* bought, NumberBox* issue);
    void openAtRight(PickList* list);
    void search();
    void showChosen();
    void addLine(const PurchaseLine& line);

    PurchaseStore store_{context};
    // Refills the picker whose master F2 has opened during this entry.
    Control::Action OpenedMaster;

    TextBox* txtSTNsearch = make<TextBox>("txtSTNsearch");
    TextBox* txtInvoiceSearch = make<TextBox>("txtInvoiceSearch");
    RowList* vsCombo = make<PurchaseList>("vsCombo");
    Button* cmdFill = makeInsertButton("cmdFill", "Fill", [this] { refillList(); });
    QGroupBox* fraExisting = nullptr;

    NamePicker* CboVender = make<NamePicker>("CboVender");
    Button* cmdSupplier = makeNewButton("cmdSupplier", "Add new Supplier", "frmSupplierMaster");
    TextBox* txtVenderCode = make<TextBox>("txtVenderCode");
    TextBox* txtInvoiceNo = make<TextBox>("txtInvoiceNo", upperName);
    DateBox* DTPicker2 = make<DateBox>("DTPicker2");
    TextBox* txtReceivedBy = make<TextBox>("txtReceivedBy", upperName);
    DateBox* DTPicker3 = make<DateBox>("DTPicker3");

    Button* cmdNew = makeNewButton("cmdNew", "Add new Item", "frmMedicineMaster");
    QLabel* lblUnit = label("unit", "lblUnit");
    QLabel* lblMeasure = label("unit", "lblMeasure");
    NumberBox* txtFree = sized(make<NumberBox>("txtFree"), 6);
    NumberBox* txtIssueQty = sized(make<NumberBox>("txtIssueQty"), 9);
    NumberBox* txtIssueFree = sized(make<NumberBox>("txtIssueFree"), 7);
    NumberBox* txtVat = sized(make<NumberBox>("txtVat"), 5);
};

} // namespace zovrek
