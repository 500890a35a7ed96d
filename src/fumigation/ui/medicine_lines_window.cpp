#include "fumigation/ui/medicine_lines_window.h"

#include "forms/pictures.h"
#include "forms/quick_help.h"

namespace zovrek {

MedicineLinesWindow::MedicineLinesWindow(UiContext& context, const MedicineLinesKind& kind)
    : EntryWindow(context, kind.window, kind.caption,
                  {.deleteQuestion = "Are you sure to Delete this " + kind.record,
                   .saveError = {"Error Prompt", true},
                   .log = LogFile::Catch}),
      kind_(kind)
{
    cmdadd->causesValidation = true;
    medicine_->connectTo(
        db, lookups::medicines, make<PickList>(kind.medicineList),
        {.notFound = {kind.noSuchMedicine}, .next = txtQty, .openList = [this] { openMedicineList(); }});
    medicine_->list()->onLeave = [this] { lookUp(medicine_->chosenId()); };
    lines_->afterEdit = [this](int row, int) { recompute(row); };
    // The sweep before a save runs this too, so a typed total never survives.
    lines_->normalise = [this] { leaveGrid(); };
}

void MedicineLinesWindow::Form_Load()
{
    OnLoad();
    medicine_->FillList(lookups::medicines.entries(db));
    refillList();
}

void MedicineLinesWindow::lookUp(std::optional<Id> medicine)
{
    if (const std::optional<Medicine> found = medicine ? findMedicine(db, *medicine) : std::nullopt)
        proposeFrom(*found);
}

MedicineLine MedicineLinesWindow::lineAt(int row) const
{
    return {.medicine = {lines_->id(row, LineGrid::idColumn), lines_->cell(row, kind_.at.name)},
            .quantity = lines_->number(row, kind_.at.quantity),
            .rate = lines_->number(row, kind_.at.rate),
            .vat = lines_->number(row, kind_.at.vat)};
}

void MedicineLinesWindow::recompute(int row)
{
    lines_->setNumber(row, kind_.at.amount, lineAt(row).amount());
}

void MedicineLinesWindow::rebuildBill()
{
    std::vector<MedicineLine> lines;
    for (const int row : lines_->lineRows())
        lines.push_back(lineAt(row));
    bill_.setTotal(totalOf(lines));
}

void MedicineLinesWindow::refuseSelection(const QString& title, Control* toCorrect, Control* otherwise)
{
    focus(ask({"Invalid Selection!! Do you want to Correct???", title}) ? toCorrect : otherwise);
}

void MedicineLinesWindow::onInsert()
{
    Control* afterLines = bill_.box(kind_.afterLines);
    if (!medicine_->chosen() || !lineIsComplete())
        return refuseSelection("Item not Selected", medicine_, afterLines);
    const std::optional<Medicine> medicine = findMedicine(db, *medicine_->chosenId());
    if (medicine)
        insertLine(*medicine);
    else if (!ask({"Do you want to Add New", "Item not Available"}))
        return;
    rebuildBill();

    const bool more = ask({"Do you want to add more Items???", kind_.moreTitle});
    medicine_->chooseIndex(-1);
    for (TextBox* box : lineBoxes_)
        box->clear();
    focus(more ? medicine_ : afterLines);
    // Last, or the focus would bring this window to the front again.
    if (!medicine)
        context.windows.open("frmMedicineMaster");
}

Button* MedicineLinesWindow::makeInsertButton(const QString& name, const QString& caption,
                                              Control::Action action)
{
    auto* button = make<Button>(name, caption, std::move(action));
    button->setToolTip("Click to add record in Data Grid");
    return button;
}

Button* MedicineLinesWindow::makeNewButton(const QString& name, const QString& tip, const QString& master)
{
    auto* button = make<Button>(name, QString(), [this, master] { context.windows.open(master); });
    button->setIcon(glyph(Glyph::New));
    button->setToolTip(tip);
    return sized(button, 2);
}

void MedicineLinesWindow::arrange(QGroupBox* entry, QGroupBox* existing, std::vector<Piece> moreActions)
{
    moreActions.push_back(new HelpImage{context.prompts, quickHelp(kind_.help)});
    existing->setFixedWidth(350);
    setContent(row({grow(column({grow(entry), actionBar(Qt::Horizontal, moreActions)})), existing}), 19500,
               8100);
    setFrames(entry, existing);
}

} // namespace zovrek
