#include "fumigation/ui/purchase_window.h"

namespace zovrek {

namespace {

enum Column { Name = 2, Unit, Quantity, Free, Issue, IssueFree, Rate, Vat, Amount };

MedicineLinesKind purchaseKind()
{
    return {.window = "frmStockPurchase",
            .caption = "Stock Purchase Entry...",
            .record = "STN",
            .help = {"Use this option to Purchase Medicines for your Warehouse..."},
            .medicineBox = "cboItemCode",
            .medicineList = "lstItemCode",
            .noSuchMedicine = "No such Medicine...",
            .insertButton = "cmdInsert",
            .insertCaption = "&Insert",
            .moreTitle = "Purchase...",
            .grid = "vsFlexDetails",
            .columns = {fixedColumn("NAME", 26), fixedColumn("UNIT", 5), typedColumn("QTY", 7),
                        typedColumn("F.", 5), typedColumn("IS Q", 7), typedColumn("IS F", 6),
                        typedColumn("RATE", 9), typedColumn("VAT", 5), typedColumn("AMT", 11)},
            .ending = LineGrid::EmptyRow,
            .at = {Name, Quantity, Rate, Vat, Amount},
            .bill = {&Bill::total, &Bill::discount, &Bill::st, &Bill::vat, &Bill::freight, &Bill::petrol,
                     &Bill::labour, &Bill::net},
            .afterLines = &Bill::discount};
}

} // namespace

void PurchaseList::keyReleaseEvent(QKeyEvent* event)
{
    RowList::keyReleaseEvent(event);
    if (!chosen())
        selectRow(0);
}

PurchaseWindow::PurchaseWindow(UiContext& context) : MedicineLinesWindow(context, purchaseKind())
{
    layOut();
    connectPickers();
    setTabOrder({cmdadd,        cmdedit,
                 cmddelete,     cmdclose,
                 txtSTNsearch,  txtInvoiceSearch,
                 vsCombo,       cmdFill,
                 CboVender,     cmdSupplier,
                 txtInvoiceNo,  DTPicker2,
                 txtReceivedBy, DTPicker3,
                 txtRemark,     bill_.box(&Bill::total),
                 cmdNew,        medicine_,
                 txtQty,        txtFree,
                 txtIssueQty,   txtIssueFree,
                 txtRate,       txtVat,
                 insert_,       lines_});
    lineBoxes_ = {txtQty, txtFree, txtIssueQty, txtIssueFree, txtVat, txtRate};

    txtVenderCode->setEnabled(false);
    txtInvoiceNo->validate = [this] {
        return check(!txtInvoiceNo->text().isEmpty(), messages::choiceIsMust);
    };
    followInIssueUnits(txtQty, txtIssueQty);
    followInIssueUnits(txtFree, txtIssueFree);
    for (TextBox* box : {txtSTNsearch, txtInvoiceSearch})
        connect(box, &QLineEdit::textChanged, this, [this] { attempt([this] { search(); }); });
    vsCombo->onChoose = [this] { showChosen(); };
}

void PurchaseWindow::layOut()
{
    for (QLabel* unit : {lblUnit, lblMeasure})
        setTextColour(unit, Qt::blue);
    lblUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblUnit->setMinimumWidth(130);
    lblMeasure->setMinimumWidth(70);
    setBold(txtSTNsearch);
    cmdFill->setPalette(QPalette{QColor{128, 255, 255}, palette().window().color()});

    QLayout* header =
        grid({{"Supplier :", grow(row({CboVender, cmdSupplier})), "Vender Code :", sized(txtVenderCode, 14)},
              {"Invoice No. :", txtInvoiceNo, "Invoice Date :", DTPicker2},
              {"Checked By :", txtReceivedBy, "Entry Date :", DTPicker3},
              {"Remark :", txtRemark, "Total :", bill_.box(&Bill::total)},
              {row({stretch(), cmdNew, "Item :"}), medicine_, row({lblUnit, lblMeasure})},
              {"Qty :", row({txtQty, "Free", txtFree, "For Issue", txtIssueQty, "Free", txtIssueFree, "Rate",
                             sized(txtRate, 9), "Vat %", txtVat, stretch(), insert_})}});
    fraExisting =
        frame("fraExisting", {},
              column({grid({{"STN Search :", txtSTNsearch}, {"Invoice Search :", txtInvoiceSearch}}),
                      grow(vsCombo), cmdFill}));
    arrange(frame("fraEntry", "Entry...", column({header, grow(lines_), bill_.rowFrom(&Bill::discount)})),
            fraExisting);
}

void PurchaseWindow::connectPickers()
{
    CboVender->connectTo(db, lookups::suppliers, make<PickList>("lstVenor"),
                         {.notFound = {"No such Vendor..."}, .next = txtInvoiceNo, .openList = [this] {
                              openAtRight(CboVender->list());
                          }});
    offerMaster(CboVender, lookups::suppliers, "Supplier", "frmSupplierMaster");
    offerMaster(medicine_, lookups::medicines, "MEDICINE", "frmMedicineMaster");
    for (ListControl* list : std::initializer_list<ListControl*>{medicine_, medicine_->list()})
        list->onChoose = [this, list] { lookUp(list->chosenId()); };
    // In this window Esc cancels the entry even while a list is open.
    for (NamePicker* picker : {CboVender, medicine_})
        picker->list()->keys.erase(Qt::Key_Escape);
}

void PurchaseWindow::offerMaster(NamePicker* picker, const NamedTable& table, const QString& what,
                                 const QString& master)
{
    picker->keys[Qt::Key_F2] = [=, this] {
        if (!ask({"Do you want to Add New " + what + "!!!"}))
            return;
        OpenedMaster = [=, this] { picker->FillList(table.entries(db)); };
        context.windows.open(master);
    };
}

void PurchaseWindow::followInIssueUnits(NumberBox* bought, NumberBox* issue)
{
    connect(bought, &QLineEdit::textChanged, this, [=, this] {
        attempt([&] { issue->setNumber(inIssueUnits(bought->number(), Decimal::read(lblMeasure->text()))); });
    });
}

void PurchaseWindow::openAtRight(PickList* list)
{
    list->open(fraExisting, fraExisting->rect());
}

void PurchaseWindow::openMedicineList()
{
    openAtRight(medicine_->list());
    lookUp(medicine_->list()->chosenId());
}

void PurchaseWindow::Form_Load()
{
    MedicineLinesWindow::Form_Load();
    DTPicker2->setDate(context.today());
    DTPicker3->setDate(context.today());
    CboVender->FillList(lookups::suppliers.entries(db));
}

void PurchaseWindow::Form_Activate()
{
    if (OpenedMaster)
        OpenedMaster();
}

void PurchaseWindow::clearEntry()
{
    MedicineLinesWindow::clearEntry();
    OpenedMaster = nullptr;
    // So that the purchase that was shown can be chosen again.
    vsCombo->selectionModel()->clear();
}

void PurchaseWindow::startAdd()
{
    DTPicker2->setDate(context.today());
    DTPicker3->setDate(context.today());
    focus(CboVender);
}

void PurchaseWindow::proposeFrom(const Medicine& medicine)
{
    lblUnit->setText(medicine.units);
    lblMeasure->setText(medicine.measurement.text());
    txtVat->setNumber(medicine.vat);
}

void PurchaseWindow::insertLine(const Medicine& medicine)
{
    addLine({{medicine.entry, txtQty->number(), txtRate->number(), txtVat->number()},
             txtFree->number(),
             txtIssueQty->number(),
             txtIssueFree->number(),
             medicine.code});
}

void PurchaseWindow::addLine(const PurchaseLine& line)
{
    lines_->addLine(line.medicine.id,
                    {line.medicine.text, line.code, line.quantity.text(), line.free.text(), line.issue.text(),
                     line.issueFree.text(), line.rate.text(), line.vat.text(), line.amount().text()});
}

void PurchaseWindow::recompute(int row)
{
    const Decimal measurement = findMedicine(db, lineAt(row).medicine.id).value_or(Medicine{}).measurement;
    lines_->setNumber(row, Issue, inIssueUnits(lines_->number(row, Quantity), measurement));
    lines_->setNumber(row, IssueFree, inIssueUnits(lines_->number(row, Free), measurement));
    MedicineLinesWindow::recompute(row);
}

void PurchaseWindow::leaveGrid()
{
    for (int row = 0; row < lines_->rows(); ++row)
        recompute(row);
    MedicineLinesWindow::leaveGrid();
}

bool PurchaseWindow::validateEntry()
{
    if (!check(!lines_->lineRows().empty(), messages::noItemsToSave))
        return false;
    if (check(!CboVender->text().isEmpty(), messages::choiceIsMust))
        return ValidateFormSkipCombos();
    focus(CboVender);
    return false;
}

Id PurchaseWindow::save()
{
    if (!CboVender->chosen())
        throw Error("Missing Selection...");
    Purchase purchase{.supplier = *CboVender->chosen(),
                      .invoiceNo = txtInvoiceNo->text(),
                      .invoiceDate = DTPicker2->date(),
                      .checkedBy = txtReceivedBy->text(),
                      .entryDate = DTPicker3->date(),
                      .remark = txtRemark->text(),
                      .bill = bill_.read()};
    for (const int row : lines_->lineRows())
        purchase.lines.push_back({lineAt(row), lines_->number(row, Free), lines_->number(row, Issue),
                                  lines_->number(row, IssueFree)});
    return store_.save(shown(), purchase);
}

void PurchaseWindow::search()
{
    // Emptied first: when the search fails, the list before must not pass for its result.
    vsCombo->fill({});
    vsCombo->fill(store_.list(txtSTNsearch->text(), txtInvoiceSearch->text()));
}

void PurchaseWindow::showChosen()
{
    const Id key = (*vsCombo->chosen())["STN_ID"].integer();
    showRecord(key, [&] {
        const Purchase purchase = store_.load(key);
        CboVender->chooseEntry(purchase.supplier);
        txtInvoiceNo->setText(purchase.invoiceNo);
        DTPicker2->setDate(purchase.invoiceDate);
        txtReceivedBy->setText(purchase.checkedBy);
        DTPicker3->setDate(purchase.entryDate);
        txtRemark->setText(purchase.remark);
        bill_.show(purchase.bill);
        lines_->ClearGrid();
        for (const PurchaseLine& line : purchase.lines)
            addLine(line);
    });
}

} // namespace zovrek
