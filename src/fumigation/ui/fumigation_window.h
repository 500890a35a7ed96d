#pragma once

#include "fumigation/fumigation_store.h"
#include "fumigation/ui/medicine_lines_window.h"

namespace zovrek {

// What the general and the party fumigation share: the list of slips, the header and the godown.
class FumigationWindow : public MedicineLinesWindow {
protected:
    // Completes the description with the names and texts that both have.
    FumigationWindow(UiContext& context, MedicineLinesKind kind);

    virtual void showSlip(Id key) = 0;
    virtual Id saveSlip() = 0;

    void Form_Load() override;
    bool validateEntry() override { return ValidateFormSkipCombos(); }
    bool lineIsComplete() const override { return txtQty->number() > 0; }

    void arrangeAround(QLayout* entry, std::vector<Piece> moreActions = {});
    Fumigation header() const;
    void showHeader(const Fumigation& fumigation);

    SearchList* cboChallanID = make<SearchList>("cboChallanID");
    DateBox* DTPicker1 = make<DateBox>("DTPicker1", "   dd / MMM / yyyy");
    TextBox* txtRequestrdBy = make<TextBox>("txtRequestrdBy", upperName);
    DropList* cboGodown = make<DropList>("cboGodown");

private:
    void startAdd() override;
    void startEdit() override { focus(DTPicker1); }
    Id save() override;
    void proposeFrom(const Medicine& medicine) override { txtRate->setNumber(medicine.rate); }
};

} // namespace zovrek
