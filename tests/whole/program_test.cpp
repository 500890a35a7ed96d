#include "whole/program_test.h"

#include "db/setup_row.h"
#include "shell/ui/work_windows.h"

#include <QDialog>
#include <QRegularExpression>

namespace zovrek {

const std::vector<SampleEntry>& sampleEntries()
{
    static const QString deposit =
        "{Alt+A}|||RL|ram||||mohan|MP04|500|wh||a||50|40.5|||13||g1|s1|B3|||DAMP|{Alt+2}h||50||c||";
    static const QStringList pickedCells{"vsFlexDetails1", "vsFlexDetails2", "vsFlexDetails8"};
    static const QString voucher = "{Alt+A}||ham|{Down}|100||{Down}|Gopal|771|Loading|";
    static const std::vector<SampleEntry> entries{
        {"frmSetup", "{Alt+E}||||||||||||||||||||||"},
        {"frmVillageMaster", "{Alt+A}amla|"},
        {"frmTahseelMaster", "{Alt+A}sironj|"},
        {"frmCityMaster", "{Alt+A}sagar|"},
        {"frmUnitMaster", "{Alt+A}ton|"},
        {"frmGradeMaster", "{Alt+A}faq|"},
        {"frmGodownMaster", "{Alt+A}shed|"},
        {"frmStackMaster", "{Alt+A}t4||"},
        {"frmItemMaster", "{Alt+A}soya|qu|900|3|"},
        {"frmMedicineMaster", "{Alt+A}bromide|qu|200|"},
        {"frmBankMaster", "{Alt+A}12|1500|state bank|30012|Mandi Road|07592|none|"},
        {"frmPartyMaster", "{Alt+A}uday|mohan|||||98260|main road|12/4|2.5 ha||||12|1|2|old|"},
        {"frmSupplierMaster",
         "{Alt+A}agro{Tab}{Tab}{Down}{Tab}shop{Tab}lane{Tab}{Down}{Tab}T1{Tab}0759{Tab}none{Tab}{Down}"},
        {"frmGroupMaster", "{Alt+A}rents|direct i|"},
        {"frmLedgerMaster", "{Alt+A}wages|Gate 2|it1|st1|direct e|100|"},
        {"frmGoodsDeposit", deposit, pickedCells},
        {"frmGoodsDepositTemp", deposit, pickedCells},
        {"frmGoodsDepositOpening", deposit, pickedCells},
        {"frmStackShift", "{Alt+L}{Alt+E}|g2|s|north{Right}|15|150|damp|"},
        {"frmGoodsExit", "{Alt+A}||truck|gopal|1|2|3|4|5||4|3|||10|sound|", {"txtReceiver"}},
        {"frmPartyCharges", "{Alt+A}|shy||h||100||c||"},
        {"frmLoanDetail", "{Alt+A}ra|{Down}|75|||"},
        {"frmRecovery", "{Alt+A}r|{Down}||200|10|5|"},
        {"frmUpdate", "|s||{Down}{Space}"},
        {"frmVoucherPayment", voucher},
        {"frmVoucherReceipt", voucher},
        {"frmVoucherJournal", "{Alt+A}||ham|{Down}|100|||cash|{Down}|||Gopal|Loading|"},
        {"frmVoucherContra", "{Alt+A}||city|{Down}|100|||cash|{Down}|||Loading|"},
        {"frmStockPurchase",
         "{Alt+A}ag||inv-7||gopal||urgent||{Tab}||10|2|||5|||5|4|5|10|2|3|",
         {"txtBillTotal", "txtIssueQty", "txtIssueFree"}},
        {"frmGeneralFumigation", "{Alt+A}|gopal|{Down}|||br||8||||10||monsoon|", {"txtBillTotal"}},
        {"frmGatePass", "{Alt+A}|||gopal|wheat|br||10||5|{Down}|{Down}|b1|||31|10|4|", {"txtBillTotal"}},
    };
    return entries;
}

QStringList stepsOf(const SampleEntry& entry)
{
    static const QRegularExpression step{R"([^{]*\{[^}]+\})"};
    QStringList steps;
    for (const auto& match : step.globalMatch(QString{entry.keys}.replace('|', "{Enter}") + "{Alt+S}"))
        steps << match.captured();
    return steps;
}

bool WillingUser::ask(const Message& question)
{
    if (question.text.contains("Invalid"))
        tell(question);
    return onQuestion ? onQuestion() : !question.text.contains("more");
}

void WillingUser::runModal(QDialog& dialog)
{
    QWidget* before = QApplication::activeWindow();
    dialog.show();
    activate(dialog);
    if (onModal)
        onModal(dialog);
    else if (dialog.findChild<QWidget*>("frmSearch"))
        type("{Down}{Down}{Enter}");
    else if (dialog.findChild<QWidget*>("txtPassword"))
        type("{Enter}");
    dialog.close();
    if (before)
        activate(*before);
}

ProgramTest::ProgramTest()
{
    readRunSettings(context);
    addWorkWindows(context.windows);
    mainWindow = std::make_unique<MainWindow>(context, UserKind::Supervisor, [] {});
    mainWindow->resize(1366, 720);
    mainWindow->show();
    activate(*mainWindow);
}

ProgramTest::~ProgramTest()
{
    closeAll();
}

void ProgramTest::fillBook()
{
    addMasters();
    addLedger("HAMALI", 26);
    addLedger("HAMALI RECEIVED", 8);
    addLedger("CITY BANK", 1, 5000);
    for (const SampleEntry& entry : sampleEntries()) {
        const Decimal changes = db.number("SELECT total_changes()");
        openAlone(entry.window);
        type(stepsOf(entry).join(""));
        user.told.removeIf([](const QString& text) { return text.contains(" Number\n"); });
        EXPECT_THAT(std::exchange(user.told, {}), testing::IsEmpty()) << entry.window.toStdString();
        EXPECT_GT(db.number("SELECT total_changes()"), changes) << entry.window.toStdString();
    }
    closeAll();
}

Form& ProgramTest::openAlone(const QString& window)
{
    closeAll();
    Form& form = context.windows.open(window);
    QApplication::processEvents();
    return form;
}

void ProgramTest::closeAll()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    context.windows.closeAllBut(nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(*mainWindow);
}

QString ProgramTest::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file{platform.folders().data + '/' + name};
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

} // namespace zovrek
