#include "accounts/ui/voucher_window.h"

#include "forms/pictures.h"

#include <QGridLayout>

namespace zovrek {

namespace {

constexpr QSize windowTwips{13500, 7800};
constexpr QSize pickListSize{289, 329};
constexpr int voucherListWidth = 150;
constexpr int amountCharacters = 12;

// The fields side by side under a green strip of headings. The ledger box takes the spare room.
QLayout* headedRow(const std::vector<std::pair<QString, QWidget*>>& fields, const QWidget* growing)
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    QLabel* strip = label({}, "Label2");
    setBackground(strip, {0, 192, 0});
    layout->addWidget(strip, 0, 0, 1, static_cast<int>(fields.size()));
    for (int place = 0; const auto& [text, field] : fields) {
        QLabel* heading = label(text);
        heading->setIndent(3);
        if (dynamic_cast<NumberBox*>(field))
            heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setBold(heading);
        layout->addWidget(heading, 0, place);
        layout->addWidget(field, 1, place);
        layout->setColumnStretch(place++, field == growing ? 1 : 0);
    }
    return layout;
}

} // namespace

VoucherWindow::VoucherWindow(UiContext& context, const VoucherWindowKind& kind)
    : EntryWindow(context, kind.window, infoOf(kind.kind).text + QString("..."),
                  {.deleteQuestion = kind.deleteQuestion,
                   .saveError = {"Error Prompt", true},
                   .log = LogFile::Vouchers}),
      kind_(kind), store_(context, kind.kind)
{
    for (QWidget* box :
         std::initializer_list<QWidget*>{CboDRCR, cboItemCode, lstLedger, txtParty, txtNarration})
        if (box)
            setBold(box);
    for (QLabel* total : {LblDebit, LblCredit}) {
        setBold(total);
        setTextColour(total, Qt::red);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setMinimumWidth(total->fontMetrics().horizontalAdvance('0') * amountCharacters + 4);
    }
    sized(CboDRCR, 5)->showsFocusColour = false;
    DTPicker2->showsFocusColour = false;
    sized(cmdInsert, 4)->setToolTip("Click to add record in Data Grid");
    lstLedger->setColours({224, 224, 224}, Qt::black);

    cmdadd->causesValidation = true;
    cboVoucherNos->require(messages::invalidSelection);
    cboVoucherNos->onChoose = [this] { showChosen(); };
    vsFlexDetails->keys[Qt::Key_Delete] = [this] { deleteLine(); };
    vsFlexDetails->onAmountChange = [this] { showTotals(); };
    connectLedgerSearch();
}

NumberBox* VoucherWindow::makeAmountBox(const QString& name)
{
    auto* box = make<NumberBox>(name, twoDecimals);
    setBold(box);
    return sized(box, amountCharacters);
}

QLayout* VoucherWindow::withTotals(Piece beside)
{
    QLabel* caption = label("TOTAL :", "Label1");
    setTextColour(caption, Qt::red);
    return row({grow(beside), caption, LblDebit, LblCredit});
}

void VoucherWindow::arrange(const std::vector<EntryField>& entryRow, std::vector<std::vector<Piece>> fields,
                            std::vector<Piece> moreActions)
{
    fields.push_back({"Narration :", txtNarration});

    QLabel* picture = label({}, "Image1");
    picture->setPixmap(glyph(Glyph::Book).pixmap(32));
    picture->setFixedWidth(36);
    moreActions.emplace_back(picture);

    QWidget* entry = frame("fraEntry", "Entry...",
                           column({headedRow(entryRow, cboItemCode), grow(vsFlexDetails), grid(fields)}));
    QWidget* existing = frame("fraExisting", "List of Voucher...", column({cboVoucherNos}));
    existing->setFixedWidth(voucherListWidth);
    setContent(row({grow(column({grow(entry), actionBar(Qt::Horizontal, moreActions)})), existing}),
               windowTwips.width(), windowTwips.height());
    setFrames(entry, existing);
}

void VoucherWindow::connectLedgerSearch()
{
    cboItemCode->keys[Qt::Key_Return] = [this] {
        lstLedger->FillList(store_.ledgers(cboItemCode->trimmed()));
        if (lstLedger->entryCount() > 0)
            lstLedger->open(cboItemCode, {{cboItemCode->width(), 0}, pickListSize});
    };
    lstLedger->onTake = [this] { moveOn(); };
    // However the list is left, even by Esc, a ledger is taken.
    lstLedger->onLeave = [this] {
        cboItemCode->chooseEntry(lstLedger->chosen().value_or(lstLedger->entries().front()));
    };
    cboItemCode->keys[Qt::Key_F2] = [this] {
        if (!ask(kind_.newLedgerQuestion))
            return;
        OpenedMaster = true;
        openLedgerMaster();
    };
}

void VoucherWindow::Form_Load()
{
    DTPicker2->setDate(context.today());
    OnLoad();
    attempt([this] { refillList(); });
    attempt([this] { cboItemCode->FillList(store_.ledgers()); });
}

void VoucherWindow::Form_Activate()
{
    if (!OpenedMaster)
        return;
    focus(cboItemCode);
    cboItemCode->FillList(store_.ledgers());
}

void VoucherWindow::clearEntry()
{
    vsFlexDetails->ClearGrid();
    showTotals();
}

bool VoucherWindow::mayAdd()
{
    if (attempt([this] { store_.requireLedgers(); }))
        return true;
    unload();
    return false;
}

void VoucherWindow::startAdd()
{
    DTPicker2->setDate(context.today());
    focus(DTPicker2);
}

Voucher VoucherWindow::entered() const
{
    return {.date = DTPicker2->date(),
            .lines = vsFlexDetails->lines(),
            .partyName = txtParty ? txtParty->text() : "",
            .narration = txtNarration->text()};
}

void VoucherWindow::showHeader(const Voucher& voucher)
{
    DTPicker2->setDate(voucher.date);
    if (txtParty)
        txtParty->setText(voucher.partyName);
    txtNarration->setText(voucher.narration);
}

void VoucherWindow::showChosen()
{
    const Id key = *cboVoucherNos->chosenId();
    showRecord(key, [&] {
        showHeader(store_.load(key));
        FillGridItems(key);
    });
}

void VoucherWindow::FillGridItems(Id key)
{
    vsFlexDetails->ClearGrid();
    for (const PostingLine& line : store_.postedRows(key))
        vsFlexDetails->addLine(line, store_.balanceOf(line.ledger).value());
    showTotals();
}

VoucherWindow::Insert VoucherWindow::addLine(Decimal amount, Side side)
{
    const Id ledger = cboItemCode->requireChoice().id;
    if (const std::optional<LedgerBalance> balance = store_.balanceOf(ledger)) {
        vsFlexDetails->addLine({ledger, amount, side}, *balance);
        vsFlexDetails->scrollToBottom();
        showTotals();
        return Insert::Done;
    }
    if (!ask({"Do you want to Add New", "Ledger not Available"}))
        return Insert::Declined;
    openLedgerMaster();
    return Insert::LedgerMasterOpened;
}

void VoucherWindow::deleteLine()
{
    const int row = vsFlexDetails->row();
    if (!ask(messages::deleteGridRow) || !vsFlexDetails->isLine(row))
        return;
    vsFlexDetails->DeleteGridRow(row);
    showTotals(lineSide_ ? twoDecimals : plainNumber);
    focus(cboItemCode);
}

void VoucherWindow::showTotals(TextRule format)
{
    const Totals totals = totalsOf(vsFlexDetails->lines());
    LblDebit->setText(format(totals.TotalDebit.text()));
    LblCredit->setText(format(totals.TotalCredit.text()));
}

} // namespace zovrek
