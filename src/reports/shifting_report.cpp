#include "reports/goods_reports.h"

#include "db/receipt_search.h"

namespace zovrek {

namespace {

ReportContent transfers(Context& context, const ReportChoice& choice)
{
    const Period period = choice.period.ordered();
    Query query{R"(
        SELECT PARTY_NAME, RECIEPT_NO, VOUCHER_NO, SHIFT_DATE, DATE_FROM, SHIFT_REASON, SHIFT_CHARGE,
               FG.GODOWN_NAME AS GODOWN_FROM, FS.STACK_NAME AS STACK_FROM, BLOCK_FROM,
               TG.GODOWN_NAME AS GODOWN_TO, TS.STACK_NAME AS STACK_TO, BLOCK
        FROM WHR_STACKS W
        JOIN PARTY_MASTER P ON P.PARTY_ID = W.PARTY_ID
        JOIN GODOWN_MASTER FG ON FG.GODOWN_ID = W.GODOWN_ID_FROM
        JOIN STACK_MASTER FS ON FS.STACK_ID = W.STACK_ID_FROM
        JOIN GODOWN_MASTER TG ON TG.GODOWN_ID = W.GODOWN_ID
        JOIN STACK_MASTER TS ON TS.STACK_ID = W.STACK_ID AND TS.GODOWN_ID = TG.GODOWN_ID
        WHERE SHIFT_DATE BETWEEN ? AND ?)",
                period.from, period.to};
    TextFields fields{{"txtPeriod", periodText(period)}};
    if (choice.has("optWHR")) {
        query.add("AND RECIEPT_NO = ?", typedReceiptNumber(choice.texts.at("cboNumber")));
        fields["txtTitle"] = "Goods Shifting Report of WHR " + choice.texts.at("cboNumber");
    } else if (choice.has("optParty")) {
        // By name: parties of one name are reported together.
        query.add("AND PARTY_NAME = ?", choice.texts.at("cboParty"));
        fields["txtTitle"] = "Goods Shifting Report of " + choice.texts.at("cboParty");
    }
    return {context.db.rows(query.add("ORDER BY VOUCHER_NO, POS_ID")), fields};
}

} // namespace

ReportKind shiftingReport()
{
    return {
        .window = "rptStackShift",
        .caption = "Shifting Report...",
        .layout = "dsrStackShift",
        .bar = {{BarOption{"optAll", "Detail Report"}, BarOption{"optWHR", "WHR Number"},
                 BarList{.name = "cboNumber",
                         .entries = receiptNumbers,
                         .style = BarList::Typed,
                         .mustChoose = true,
                         .characters = 14,
                         .tabStopFor = "optWHR"},
                 BarOption{"optParty", "Partywise"},
                 BarList{.name = "cboParty",
                         .entries = entriesOf(lookups::parties),
                         .style = BarList::Typed,
                         .characters = 36},
                 BarPeriod{.fromLabel = "", .toLabel = "", .keptInFinancialYear = false}}},
        .content = transfers,
    };
}

} // namespace zovrek
