#include "reports/goods_reports.h"

#include "common/text.h"
#include "db/party_details.h"

namespace zovrek {

namespace {

enum class Language { English, Hindi };

// The delivery order too is drawn from the deposit: it asks for the goods, and so comes before any delivery.
Rows linesOfReceipt(Database& db, Decimal number)
{
    return db.rows(R"(
        SELECT H.RECIEPT_NO, DEPOSIT_DATE, HOLOGRAM_NO, DEPOSITOR, HANDOVERTO, TRUCK_NO1, GROSS_WORDS, LEAN_MARK,
               BANK_NAME, PARTY_NAME, FATHER_NAME, PHONE_NO, ADDRESS1, ADDRESS2, VILLAGE_NAME, TAHSEEL_NAME,
               CITY_NAME, ITEM_NAME, GRADE_NAME, GODOWN_NAME, STACK_NAME, BLOCK, NOOFBAGS, TOTALWEIGHT, RATE,
               TOTALVALUE, MOISTURE, DATE_FROM, DATE_TO, L.REMARKS, BAGS_WORDS, WEIGHT_WORDS
        FROM GOODS_DEPOSIT H
        JOIN GOODS_DEPOSIT_DETAIL L ON L.DEPOSIT_ID = H.DEPOSIT_ID
        JOIN PARTY_MASTER P ON P.PARTY_ID = H.PARTY_ID
        JOIN VILLAGE_MASTER V ON V.VILLAGE_ID = P.VILLAGE_ID
        JOIN TAHSEEL_MASTER T ON T.TAHSEEL_ID = P.TAHSEEL_ID
        JOIN CITY_MASTER C ON C.CITY_ID = P.CITY_ID
        JOIN ITEM_MASTER I ON I.ITEM_ID = L.ITEM_ID
        JOIN GRADE_MASTER R ON R.GRADE_ID = L.GRADE_ID
        JOIN STACK_MASTER S ON S.STACK_ID = L.STACK_ID
        JOIN GODOWN_MASTER G ON G.GODOWN_ID = S.GODOWN_ID
        WHERE H.RECIEPT_NO = ? ORDER BY DETAIL_ID)",
                   number);
}

TextFields firmFields(const clsFirm& firm, Language language)
{
    const bool hindi = language == Language::Hindi && !firm.MyFirmNameHindi.trimmed().isEmpty();
    const QString name = hindi ? firm.MyFirmNameHindi : firm.MyFirmName;
    const QString address = joinParts(", ", {firm.MyFirmAddress1, firm.MyFirmAddress2});
    return {{"txtFirmName", name},
            {"txtFirmName2", name},
            {"txtFirmName3", name},
            {"txtFirmAddress", address},
            {"txtFirmAddress2", address}};
}

ReportKind document(const QString& name, const QString& caption, const BarList& numbers, Language language)
{
    const auto content = [list = numbers.name, language](Context& context, const ReportChoice& choice) {
        const Decimal number =
            choice.opening ? 1 : Decimal::read(choice.need(list, messages::pleaseSelectAParty).text);
        return ReportContent{linesOfReceipt(context.db, number), firmFields(choice.firm, language)};
    };
    return {.window = "rpt" + name,
            .caption = caption,
            .layout = "dsr" + name,
            .bar = {{numbers}},
            .content = content};
}

BarList numberList(const QString& name, const QString& label)
{
    return {.name = name,
            .label = label,
            .labelName = "Label1",
            .entries = receiptNumbers,
            .mustChoose = true,
            .characters = 16};
}

} // namespace

ListEntries receiptNumbers(Database& db, const ReportChoice&)
{
    return db.entries("SELECT DEPOSIT_ID, RECIEPT_NO FROM GOODS_DEPOSIT ORDER BY RECIEPT_NO DESC");
}

std::vector<ReportKind> receiptDocuments()
{
    const BarList cboReceipt = numberList("cboReceipt", "Receipt Number : ");
    const BarList cboDelivery = numberList("cboDelivery", "Delivery Number :");
    return {document("PartyReceiptSlip", "Receipt Slip...", cboReceipt, Language::English),
            document("PartyReceiptSlipHindi", "Receipt Slip in Hindi...", cboReceipt, Language::Hindi),
            document("DeliveryOrder", "Delivery Order...", cboDelivery, Language::English),
            document("DeliveryOrderHindi", "Delivery Order in Hindi...", cboDelivery, Language::Hindi)};
}

} // namespace zovrek
