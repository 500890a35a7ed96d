#include "reports/goods_reports.h"

#include "db/party_details.h"

namespace zovrek {

namespace {

// The lines L of a period's documents H, party by party.
struct PartyLedger {
    QString window;
    QString caption;
    QString layout;
    std::string columns;
    std::string documentsWithLines;
    std::string date;
    std::string ordering;
    // Else it opens on today's.
    bool opensOnAllDates = false;
};

constexpr auto deliveries = "GOODS_EXIT H JOIN GOODS_EXIT_DETAIL L ON L.EXIT_ID = H.EXIT_ID";

const PartyLedger receiptLedger{
    .window = "rptPartyReceiptLedger",
    .caption = "Party Receipt Ledger...",
    .layout = "dsrPartyReceiptLedger",
    .columns =
        "PARTY_CODE, DEPOSIT_DATE, H.RECIEPT_NO, DEPOSITOR, TRUCK_NO1, GODOWN_NAME, STACK_NAME, BLOCK, "
        "NOOFBAGS, TOTALWEIGHT, RATE, TOTALVALUE",
    .documentsWithLines = "GOODS_DEPOSIT H JOIN GOODS_DEPOSIT_DETAIL L ON L.DEPOSIT_ID = H.DEPOSIT_ID",
    .date = "DEPOSIT_DATE",
    .ordering = "ORDER BY PARTY_NAME, P.PARTY_ID, DEPOSIT_DATE, H.RECIEPT_NO, DETAIL_ID",
};

const PartyLedger exitLedger{
    .window = "rptPartyExitLedger",
    .caption = "Party Exit Ledger...",
    .layout = "dsrPartyExitLedger",
    .columns =
        "PARTY_CODE, EXIT_DATE, H.EXIT_NUMBER, H.RECEIPT_NO, GODOWN_NAME, STACK_NAME, NOOFBAGS, "
        "TOTALWEIGHT, TOTALVALUE, DATE_FROM, DATE_TO, VALUE, LABOUR, CARTAGE, FREIGHT, SUNDRAY, ADVANCE",
    .documentsWithLines = deliveries,
    .date = "EXIT_DATE",
    .ordering = "ORDER BY PARTY_NAME, P.PARTY_ID, EXIT_DATE, H.EXIT_NUMBER, EXIT_DETAIL_ID",
    .opensOnAllDates = true,
};

const PartyLedger annexureA{
    .window = "rptAnnexureA",
    .caption = "Party Exit Ledger...",
    .layout = "dsrAnnexureA",
    .columns = "ADDRESS1, FARM_NUMBER, RAKBA, EXIT_DATE, DSUM(TOTALWEIGHT) AS SumOfTOTALWEIGHT",
    .documentsWithLines = deliveries,
    .date = "EXIT_DATE",
    .ordering = "GROUP BY PARTY_NAME, P.PARTY_ID, EXIT_DATE, ITEM_NAME "
                "ORDER BY PARTY_NAME, P.PARTY_ID, EXIT_DATE, ITEM_NAME",
    .opensOnAllDates = true,
};

ReportContent contentOf(const PartyLedger& ledger, Database& db, const ReportChoice& choice)
{
    Query query{"SELECT P.PARTY_ID, PARTY_NAME, ITEM_NAME, " + ledger.columns + " FROM " +
                ledger.documentsWithLines + R"(
        JOIN PARTY_MASTER P ON P.PARTY_ID = H.PARTY_ID
        JOIN ITEM_MASTER I ON I.ITEM_ID = L.ITEM_ID
        JOIN STACK_MASTER S ON S.STACK_ID = L.STACK_ID
        JOIN GODOWN_MASTER G ON G.GODOWN_ID = S.GODOWN_ID)"};
    if (choice.opening && ledger.opensOnAllDates)
        return {db.rows(query.add(ledger.ordering)), {{"txtPeriod", "ALL DATES"}}};

    const Period period = choice.period.ordered();
    query.add("WHERE " + ledger.date + " BETWEEN ? AND ?", period.from, period.to);
    if (choice.has("optPartywise"))
        query.add("AND P.PARTY_ID = ?", choice.need("cboParty", messages::pleaseSelectAParty).id);
    return {db.rows(query.add(ledger.ordering)), {{"txtPeriod", periodText(period)}}};
}

ReportKind kindOf(const PartyLedger& ledger)
{
    return {
        .window = ledger.window,
        .caption = ledger.caption,
        .layout = ledger.layout,
        .barCaption = "Party Ledger...",
        .bar = {{BarOption{"optDetailed", "Detail Report"}, BarOption{"optPartywise", "Partywise"},
                 BarList{.name = "cboParty",
                         .label = "Select Party : ",
                         .entries = entriesOf(lookups::parties),
                         .enabledBy = {"optPartywise"},
                         .mustChoose = true,
                         .characters = 36},
                 BarPeriod{}}},
        .content = [&ledger](Context& context,
                             const ReportChoice& choice) { return contentOf(ledger, context.db, choice); },
    };
}

} // namespace

std::vector<ReportKind> partyLedgerReports()
{
    return {kindOf(receiptLedger), kindOf(exitLedger), kindOf(annexureA)};
}

} // namespace zovrek
