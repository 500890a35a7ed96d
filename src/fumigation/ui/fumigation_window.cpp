#include "fumigation/ui/fumigation_window.h"

namespace zovrek {

namespace {

MedicineLinesKind completed(MedicineLinesKind kind)
{
    kind.record = "Challan";
    kind.medicineBox = "cboItem";
    kind.medicineList = "lstItem";
    kind.noSuchMedicine = "No such Item...";
    kind.insertCaption = "&Ins";
    kind.moreTitle = "Item...";
    kind.afterLines = &Bill::total;
    return kind;
}

} // namespace

FumigationWindow::FumigationWindow(UiContext& context, MedicineLinesKind kind)
    : MedicineLinesWindow(context, completed(std::move(kind)))
{
    txtRate->normalise = nullptr;
    DTPicker1->showsFocusColour = false;
    cboGodown->showsFocusColour = false;
    cboChallanID->require(messages::invalidSelection);
    cboChallanID->onChoose = [this] {
        const Id key = *cboChallanID->chosenId();
        showRecord(key, [&] {
            clearEntry();
            showSlip(key);
        });
    };
}

void FumigationWindow::arrangeAround(QLayout* entry, std::vector<Piece> moreActions)
{
    arrange(frame("fraEntry", "Details...", entry),
            frame("fraExisting", "Gate Pass...", column({cboChallanID})), std::move(moreActions));
}

void FumigationWindow::Form_Load()
{
    MedicineLinesWindow::Form_Load();
    DTPicker1->setDate(context.today());
    cboGodown->FillList(lookups::godowns.entries(db));
}

void FumigationWindow::startAdd()
{
    DTPicker1->setDate(context.today());
    focus(DTPicker1);
}

Id FumigationWindow::save()
{
    try {
        return saveSlip();
    } catch (const InUse& refused) {
        // Its party, or a medicine or stack of its lines, has been deleted meanwhile.
        throw Error("Hey!!! This Gate Pass can not be Modified...", refused.number());
    }
}

Fumigation FumigationWindow::header() const
{
    return {DTPicker1->date(), txtRequestrdBy->text(), txtRemark->text(), bill_.read()};
}

void FumigationWindow::showHeader(const Fumigation& fumigation)
{
    DTPicker1->setDate(fumigation.date);
    txtRequestrdBy->setText(fumigation.by);
    txtRemark->setText(fumigation.remark);
    bill_.show(fumigation.bill);
}

} // namespace zovrek
