#include "accounts/ui/charge_fields.h"

#include "forms/name_search.h"
#include "printing/ui/report_viewer.h"

namespace zovrek {

ChargeFields::ChargeFields(Form& form, Database& db, const ChargeFieldRules& rules)
    : cboChargeDetail(form.make<NameBox>("cboChargeDetail")),
      txtAmount(sized(form.make<NumberBox>("txtAmount", plainNumber, rules.amountFilter), 11)),
      cmdIns(form.make<Button>("cmdIns", "&Insert")),
      vsExpences(form.make<EntryGrid>(
          "vsExpences", std::vector<GridColumn>{{.heading = "No", .characters = 3, .fixed = true},
                                                {"HEAD", 30},
                                                {"AMOUNT", 12, GridColumn::Figure, true, rules.cellFilter},
                                                {.kind = GridColumn::Hidden}})),
      lstChargeDetail(form.make<PickList>("lstChargeDetail")),
      cboMode(sized(form.make<DropList>("cboMode"), 12)),
      txtCheque(form.make<TextBox>("txtCheque", trimBlanks)),
      dtpChDate(form.make<DateBox>("dtpChDate", shortDateFormat)), cboBank(form.make<DropList>("cboBank")),
      form_(form), db_(db), rules_(rules)
{
    connectNameSearch(form, cboChargeDetail, lstChargeDetail,
                      {.find = [&db](const QString& typed) { return chargeHeads.entries(db, typed); },
                       .notFound = rules.noSuchHead,
                       .next = txtAmount});
    vsExpences->afterEdit = [this](int row, int) {
        vsExpences->setCell(row, Amount, rules_.amountText(journalAmount(vsExpences->number(row, Amount))));
        onLinesChanged();
    };
    vsExpences->keys[Qt::Key_Delete] = [this] {
        vsExpences->DeleteGridRow(vsExpences->row());
        onLinesChanged();
    };
    // The bank details must be there before the mode is left, for Enter to lead into them.
    cboMode->onEnter = cboMode->onChoose = cboMode->normalise = [this] { showPaymentFrame(); };
}

QWidget* ChargeFields::makePaymentFrame(QWidget* beside)
{
    fraPayment = frame("fraPayment", {}, {192, 192, 255},
                       grid({{"DD/Chq No :", row({txtCheque, "Dated :", dtpChDate})},
                             {"Bank :", beside ? row({grow(cboBank), beside}) : row({cboBank})}}));
    QSizePolicy keepsItsRoom = fraPayment->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    fraPayment->setSizePolicy(keepsItsRoom);
    return fraPayment;
}

void ChargeFields::showPaymentFrame()
{
    fraPayment->setVisible(Charges{.mode = cboMode->text()}.byBank());
}

QLabel* ChargeFields::makeDeleteHint()
{
    return required("Select and Press 'Delete' Button to delete any entry from grid.");
}

void ChargeFields::fillHeads()
{
    cboChargeDetail->FillList(chargeHeads.entries(db_));
}

void ChargeFields::preparePayment(QDate chequeDate)
{
    dtpChDate->setDate(chequeDate);
    cboMode->FillList(fixedEntries({"CASH", "BANK", "CREDIT"}));
    cboBank->FillList(chargeAccounts.entries(db_));
}

void ChargeFields::ClearGrid()
{
    vsExpences->setRows(0);
    fraPayment->hide();
}

void ChargeFields::FillGridExpences(const std::vector<Charge>& lines)
{
    ClearGrid();
    for (const Charge& line : lines)
        addLine(line);
}

void ChargeFields::showPayment(const Charges& charges)
{
    cboMode->chooseText(charges.mode);
    if (charges.bank)
        cboBank->chooseEntry(*charges.bank);
    txtCheque->setText(charges.chequeNo);
    dtpChDate->setDate(charges.chequeDate);
    showPaymentFrame();
}

void ChargeFields::addLine(const Charge& line)
{
    vsExpences->appendRow({QString::number(vsExpences->rows() + 1), line.head.text,
                           rules_.amountText(line.booked()), QString::number(line.head.id)});
    onLinesChanged();
}

Charges ChargeFields::read() const
{
    Charges charges{.mode = cboMode->text(),
                    .bank = cboBank->chosen(),
                    .chequeNo = txtCheque->trimmed(),
                    .chequeDate = dtpChDate->date()};
    for (int row = 0; row < vsExpences->rows(); ++row)
        charges.lines.push_back(
            {{vsExpences->id(row, HeadId), vsExpences->cell(row, Head)}, vsExpences->number(row, Amount)});
    return charges;
}

void ChargeFields::askForMore(const Message& question)
{
    if (!form_.ask(question))
        return form_.focus(cboMode);
    form_.focus(cboChargeDetail);
    cboChargeDetail->chooseIndex(-1);
    txtAmount->clear();
}

void PrintReceipt(UiContext& context, Id transaction, VoucherKind kind)
{
    if (context.prompts.ask({"Do you want to Print Receipt Voucher???"}))
        showReportFile(context, voucherSlipLayout, Journal{context}.slipRows(transaction, kind));
}

} // namespace zovrek
