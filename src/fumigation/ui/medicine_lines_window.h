#pragma once

#include "forms/entry_window.h"
#include "fumigation/medicines.h"
#include "fumigation/ui/bill_boxes.h"
#include "fumigation/ui/line_grid.h"
#include "fumigation/ui/name_picker.h"

namespace zovrek {

// What sets the windows with medicine lines apart.
struct MedicineLinesKind {
    QString window;
    QString caption;
    QString record; // as the delete question names it
    QStringList help;

    QString medicineBox;
    QString medicineList;
    QString noSuchMedicine;
    QString insertButton;
    QString insertCaption;
    QString moreTitle;

    QString grid;
    std::vector<GridColumn> columns;
    LineGrid::Ending ending;
    // A grid without VAT has no such column.
    struct {
        int name, quantity, rate, vat, amount;
    } at;

    BillBoxes::Figures bill;
    // The box that takes the focus when there are no more lines to enter.
    BillBoxes::Figure afterLines;
};

// A document of medicine lines under a bill: the medicine is picked, priced and inserted into the grid, and
// the bill follows the grid.
class MedicineLinesWindow : public EntryWindow {
protected:
    MedicineLinesWindow(UiContext& context, const MedicineLinesKind& kind);

    // Whether the entry row holds all that a line needs besides its medicine.
    virtual bool lineIsComplete() const { return true; }
    // Adds the entry row to the grid.
    virtual void insertLine(const Medicine& medicine) = 0;
    // Fills in what the entry row takes from the medicine master.
    virtual void proposeFrom(const Medicine& medicine) = 0;
    virtual void openMedicineList() { medicine_->list()->openBelow(medicine_); }
    // Reckons a grid row's derived cells anew.
    virtual void recompute(int row);
    virtual void leaveGrid() { rebuildBill(); }

    void Form_Load() override;
    void clearEntry() override { lines_->ClearGrid(); }

    void lookUp(std::optional<Id> medicine);
    MedicineLine lineAt(int row) const;

    Button* makeInsertButton(const QString& name, const QString& caption, Control::Action action);
    // The small button that opens a master.
    Button* makeNewButton(const QString& name, const QString& tip, const QString& master);
    // Asks whether to correct the selection, and sends the focus accordingly.
    void refuseSelection(const QString& title, Control* toCorrect, Control* otherwise);
    // Lays the window out: the entry over the buttons, and the saved records at the right.
    void arrange(QGroupBox* entry, QGroupBox* existing, std::vector<Piece> moreActions = {});

    const MedicineLinesKind kind_;
    NamePicker* medicine_ = make<NamePicker>(kind_.medicineBox);
    NumberBox* txtQty = sized(make<NumberBox>("txtQty"), 8);
    NumberBox* txtRate = sized(make<NumberBox>("txtRate"), 16);
    Button* insert_ = makeInsertButton(kind_.insertButton, kind_.insertCaption, [this] { onInsert(); });
    LineGrid* lines_ = make<LineGrid>(kind_.grid, kind_.columns, kind_.ending);
    BillBoxes bill_{*this, kind_.bill};
    TextBox* txtRemark = make<TextBox>("txtRemark", upperName);
    // Emptied after each insertion, in this order.
    std::vector<TextBox*> lineBoxes_{txtQty, txtRate};

private:
    void onInsert();
    void rebuildBill();
};

} // namespace zovrek
