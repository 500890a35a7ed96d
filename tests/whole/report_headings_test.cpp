#include "accounts/journal.h"
#include "deposit/deposit_store.h"
#include "platform/files.h"
#include "printing/ui/report_window.h"
#include "whole/program_test.h"

#include <QRegularExpression>

namespace zovrek {
namespace {

class ReportHeadings : public ProgramTest {
protected:
    // The text of every page of every report and printed document.
    std::map<QString, QString> everyReport()
    {
        std::map<QString, QString> printed;
        for (const QString& name : context.windows.names()) {
            closeAll();
            auto* window = dynamic_cast<ReportWindow*>(&context.windows.open(name));
            if (!window)
                continue;
            if (!reportIn(*window))
                window->GetReport();
            user.told.clear();
            if (reportIn(*window))
                printed[name] = printedText(*window);
        }
        closeAll();
        const auto file = [&](const QString& layout, Rows rows) {
            printed[layout] =
                Report{layout, QString::fromUtf8(readFile(platform.folders().layouts + '/' + layout)),
                       std::move(rows)}
                    .pageText(0);
        };
        const auto first = [&](const std::string& tableAndCondition) {
            return db.number("SELECT MIN(ALL_TRANSECTION) FROM " + tableAndCondition).toInteger();
        };
        file(whrLayout, DepositStore{context, regularDeposit}.whrRows(first("GOODS_DEPOSIT")));
        file(voucherSlipLayout,
             Journal{context}.slipRows(first("TRANSECTION_MASTER WHERE NARRATION2 = 'Payment Voucher'"),
                                       VoucherKind::Payment));
        return printed;
    }
};

// An empty part of a joined text takes its separator with it: no line begins or ends with one, and no label
// stands without its value.
TEST_F(ReportHeadings, LeaveOutThePartsOfTheFirmThatAreEmpty)
{
    static const QRegularExpression emptyPart{R"(^.*((^|\| )[,;]|[,;]( \||$)|Ph\.\s*(,|\||$)|: *$).*$)",
                                              QRegularExpression::MultilineOption};
    fillBook();
    const struct {
        const char* firm;
        const char* ledgerHead;
    } cases[]{
        {"TELEPHONE_NO1 = NULL, TELEPHONE_NO2 = ' '", "SHRI RAM WAREHOUSE\nMandi Road\nLedger\n"},
        {"TELEPHONE_NO1 = '07592-234567', TELEPHONE_NO2 = NULL", "\nMandi Road Ph.07592-234567\nLedger\n"},
        {"TELEPHONE_NO2 = '07592-234568'", "\nMandi Road Ph.07592-234567, 07592-234568\nLedger\n"},
        {"ADDRESS1 = NULL, ADDRESS2 = '', CITY = NULL, TELEPHONE_NO1 = NULL, TELEPHONE_NO2 = NULL,"
         " LICENCE_NO = NULL",
         "SHRI RAM WAREHOUSE\nLedger\n"},
    };
    std::map<QString, QString> printed;
    for (const auto& [firm, ledgerHead] : cases) {
        SCOPED_TRACE(firm);
        db.run(std::string{"UPDATE ZOVREK_SETUP SET "} + firm);
        printed = everyReport();
        EXPECT_GE(printed.size(), 30u);
        for (const auto& [report, text] : printed)
            EXPECT_EQ(emptyPart.match(text).captured(), "") << report.toStdString();
        EXPECT_THAT(printed.at("rptLedger"), Says(ledgerHead));
    }
    EXPECT_THAT(printed.at("rptDeliveryOrderHindi"), Says("SHRI RAM WAREHOUSE\nसुपुर्दगी आदेश\n"));
    EXPECT_THAT(printed.at("rptDeliveryOrderHindi"), Says("प्रबन्धक, SHRI RAM WAREHOUSE\nमहोदय"));
}

} // namespace
} // namespace zovrek
