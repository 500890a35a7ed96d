#include "accounts/books.h"

#include "common/text.h"
#include "db/lookups.h"

#include <array>

namespace zovrek {

namespace {

// One of the ledger window's options that go with a list.
struct Selection {
    const char* option;
    const char* caption;
    const char* list;
    NamedTable entries;
    // The column of the ledger L, or of the journal row T, that must hold the chosen entry's id.
    const char* column;
};

NamedTable ledgersOfGroups(const std::string& groups)
{
    NamedTable ledgers = lookups::ledgers;
    ledgers.condition = "GROUP_ID IN (" + groups + ")";
    return ledgers;
}

const std::array<Selection, 5>& selections()
{
    static const std::array<Selection, 5> all{{
        {"optLedger", "Ledger Wise", "cboLedger", lookups::ledgers, "L.LEDGER_ID"},
        {"optGroup", "Group Wise", "cboGroup", lookups::accountGroups, "L.GROUP_ID"},
        {"optVoucherType",
         "Voucher Type",
         "cboVoucherType",
         {"VOUCHER_TYPE_MASTER", "VOUCHER_ID", "VOUCHER_NAME"},
         "T.VOUCHER_ID"},
        {"optCash", "Cash Book", "cboCash", ledgersOfGroups("5"), "L.LEDGER_ID"},
        {"optBank", "Bank Book", "cboBank", ledgersOfGroups("1, 2"), "L.LEDGER_ID"},
    }};
    return all;
}

// The column and the id that the chosen option asks for; "Detail" has none. Refuses a missing choice.
std::optional<std::pair<std::string, Id>> conditionOf(const ReportChoice& choice)
{
    for (const Selection& selection : selections())
        if (choice.has(selection.option))
            return {{selection.column, choice.need(selection.list, messages::choiceIsMust).id}};
    return std::nullopt;
}

void narrow(Query& query, const ReportChoice& choice)
{
    if (const auto condition = conditionOf(choice))
        query.add("AND " + condition->first + " = ?", condition->second);
}

// Postings stand under their ledger's present group. An opening balance belongs to no type of voucher.
Query selectLedger(const ReportChoice& choice)
{
    Query query{"SELECT G.GROUP_NAME, L.LEDGER_NAME,"};
    query.add(choice.has("optVoucherType") ? "NULL" : "L.LEDGER_OPENING")
        .add("AS OPEN_AMT, L.LEDGER_OPENING_TYPE,");
    return query;
}

// One row for each ledger that has an opening balance or earlier postings.
Query openingQuery(const ReportChoice& choice, QDate from)
{
    Query query = selectLedger(choice);
    query.add("0 AS VOUCHER_NO, 'OPENING' AS VOUCHER_NO_TXT, '2001-01-01' AS VOUCHER_DATE, L.LEDGER_ID,"
              " L.GROUP_ID, DSUM(T.DEBIT) AS OPEN_AMT_DEBIT, DSUM(T.CREDIT) AS OPEN_AMT_CREDIT,"
              " 'OPENING' AS CHEQUE_NO, 'OPENING' AS PARTY_NAME, 'OPENING' AS NARRATION1,"
              " 'OPENING' AS NARRATION2 FROM LEDGER_MASTER L JOIN GROUP_MASTER G"
              " LEFT JOIN TRANSECTION_MASTER T ON T.LEDGER_ID = L.LEDGER_ID AND T.VOUCHER_DATE < ?"
              " WHERE G.GROUP_ID = L.GROUP_ID",
              from);
    narrow(query, choice);
    return query.add("GROUP BY L.LEDGER_ID HAVING COUNT(T.LEDGER_ID) > 0 OR OPEN_AMT <> 0");
}

Query periodQuery(const ReportChoice& choice, Period period)
{
    Query query = selectLedger(choice);
    query.add("T.VOUCHER_NO, T.VOUCHER_NO_TXT, T.VOUCHER_DATE, L.LEDGER_ID, L.GROUP_ID, T.DEBIT, T.CREDIT,"
              " T.CHEQUE_NO, T.PARTY_NAME, T.NARRATION1, T.NARRATION2 FROM TRANSECTION_MASTER T");
    // For all ledgers the journal is read once from end to end, and not picked through for each.
    if (choice.has("optDetailed") || choice.has("optVoucherType"))
        query.add("CROSS");
    query.add(
        "JOIN LEDGER_MASTER L ON L.LEDGER_ID = T.LEDGER_ID JOIN GROUP_MASTER G ON G.GROUP_ID = L.GROUP_ID"
        " WHERE T.VOUCHER_DATE BETWEEN ? AND ?",
        period.from, period.to);
    narrow(query, choice);
    return query.add("ORDER BY T.VOUCHER_DATE, T.TRANS_ID");
}

// Ledger by ledger, by name. They are sorted here, since the database would hold a second copy of them all.
Rows ledgerRows(Database& db, const ReportChoice& choice, Period period)
{
    Rows rows = db.rows(openingQuery(choice, period.from));
    for (Statement posting = db.prepare(periodQuery(choice, period)); posting.next();)
        for (int column = 0; column < std::ssize(rows.columns()); ++column)
            rows.append(posting[column]);
    std::unordered_map<Id, int> places;
    for (int place = 0; const ListEntry& ledger : lookups::ledgers.entries(db))
        places[ledger.id] = place++;
    rows.sortBy(
        [&, ledger = rows.findColumn("LEDGER_ID")](Row row) { return places.at(row[ledger].integer()); });
    return rows;
}

QString periodLine(const ReportChoice& choice, Period period)
{
    const QString dates =
        " From " + dateText(period.from, shortDateFormat) + " TO " + dateText(period.to, shortDateFormat);
    if (choice.has("optVoucherType"))
        return "Ledger of Voucher type = '" + choice.entries.at("cboVoucherType").text + "'" + dates;
    return choice.has("optDetailed") ? "Detail" + dates : dates;
}

ReportContent ledgerContent(Context& context, const ReportChoice& choice)
{
    const Period period = choice.period.ordered();
    const clsFirm& firm = choice.firm;
    ReportContent content{ledgerRows(context.db, choice, period)};
    content.fields = {
        {"txtFirmAddress",
         joinParts(" ", {firm.MyFirmAddress1,
                         labelled("Ph.", joinParts(", ", {firm.MyFirmPhone1, firm.MyFirmPhone2}))})},
        {"txtPeriod", periodLine(choice, period)}};
    if (choice.has("optCash") || choice.has("optBank"))
        content.fields["txtTitle"] = choice.has("optCash") ? "Cash Book" : "Bank Book";
    return content;
}

ReportContent trialBalanceContent(Context& context, const ReportChoice&)
{
    return {context.db.rows(
        "SELECT G.GROUP_ID, G.GROUP_CODE, G.GROUP_NAME, L.LEDGER_ID, L.LEDGER_CODE, L.LEDGER_NAME,"
        " DSUM(T.DEBIT) AS SUM_DR, DSUM(T.CREDIT) AS SUM_CR, L.LEDGER_OPENING AS SUM_OPEN, "
        "L.LEDGER_OPENING_TYPE"
        " FROM LEDGER_MASTER L JOIN GROUP_MASTER G ON G.GROUP_ID = L.GROUP_ID"
        " LEFT JOIN TRANSECTION_MASTER T ON T.LEDGER_ID = L.LEDGER_ID"
        " GROUP BY L.LEDGER_ID HAVING MAX(T.LEDGER_ID) IS NOT NULL OR L.LEDGER_OPENING <> 0"
        " ORDER BY G.GROUP_NAME, G.GROUP_ID, L.LEDGER_NAME, L.LEDGER_ID")};
}

} // namespace

ReportKind ledgerReport()
{
    std::vector<std::vector<BarItem>> bar{{BarOption{"optDetailed", "Detail"}}, {}};
    for (int place = 0; const Selection& selection : selections()) {
        std::vector<BarItem>& line = bar[place++ < 3 ? 0 : 1];
        line.emplace_back(BarOption{selection.option, selection.caption});
        line.emplace_back(
            BarList{.name = selection.list,
                    .entries = [&selection](Database& db,
                                            const ReportChoice&) { return selection.entries.entries(db); },
                    .style = BarList::Typed,
                    .characters = 28});
    }
    bar[1].emplace_back(
        BarPeriod{.fromName = "dtpDateFrom",
                  .toName = "dtpDateTo",
                  .format = shortDateFormat,
                  .keptInFinancialYear = false,
                  .warningWhenReversed = Message{"Invalid Date Range...", {}, Icon::Critical}});
    return {.window = "rptLedger",
            .caption = "Ledger Account Report ...",
            .layout = "dsrLedger",
            .bar = bar,
            .showName = "cmdReport",
            .showsOnOpening = false,
            .content = ledgerContent,
            .checkChoice = conditionOf};
}

ReportKind trialBalanceReport()
{
    return {.window = "rptTrialBalance",
            .caption = "Trial Balance...",
            .layout = "dsrTrialBalance",
            .content = trialBalanceContent};
}

} // namespace zovrek
