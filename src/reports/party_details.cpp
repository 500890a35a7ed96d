#include "reports/goods_reports.h"

namespace zovrek {

namespace {

// A kind of place to which the report can be narrowed.
struct Place {
    QString name;
    QString list;
    const NamedTable& table;

    QString option() const { return "opt" + name; }
};

const Place places[]{{"City", "cboNumber", lookups::cities},
                     {"Tahseel", "cboTahseel", lookups::tahseels},
                     {"Village", "cboVillage", lookups::villages}};

std::vector<BarItem> selectionBar()
{
    std::vector<BarItem> bar;
    for (const Place& place : places) {
        bar.push_back(BarOption{place.option(), place.name + "wise"});
        bar.push_back(BarList{
            .name = place.list, .entries = entriesOf(place.table), .style = BarList::Typed, .below = true});
    }
    bar.push_back(BarOption{.name = "optDetail", .caption = "Detailed", .chosen = true});
    bar.push_back(BarList{.name = "cboStatus",
                          .entries =
                              [](Database&, const ReportChoice&) {
                                  return fixedEntries({"Active", "Inactive", "All"});
                              },
                          .preset = "All",
                          .characters = 14,
                          .below = true});
    return bar;
}

// The query names the parties P, and is given their places, the user's choice and the order.
ReportContent chosenParties(Database& db, const ReportChoice& choice, Query query, const std::string& order)
{
    query.add(R"(JOIN VILLAGE_MASTER V ON V.VILLAGE_ID = P.VILLAGE_ID
                 JOIN TAHSEEL_MASTER T ON T.TAHSEEL_ID = P.TAHSEEL_ID
                 JOIN CITY_MASTER C ON C.CITY_ID = P.CITY_ID WHERE 1)");
    QStringList selection;
    for (const Place& place : places) {
        if (!choice.has(place.option()))
            continue;
        // No place has the key 0.
        const ListEntry chosen = choice.entry(place.list).value_or(ListEntry{0, "none chosen"});
        query.add("AND P." + place.table.keyColumn + " = ?", chosen.id);
        selection << place.name + " : " + chosen.text;
    }
    if (const QString status = choice.entries.at("cboStatus").text; status != "All") {
        query.add("AND STATUS = ?", status);
        selection << "Status : " + status;
    }
    return {db.rows(query.add("ORDER BY " + order)),
            {{"txtTitle", "WAREHOUSE PARTIES OF " + choice.firm.MyFirmName},
             {"txtPeriod", selection.join("     ")}}};
}

ReportContent parties(Context& context, const ReportChoice& choice)
{
    return chosenParties(context.db, choice, R"(
        SELECT PARTY_NAME, FATHER_NAME, ADDRESS1, ADDRESS2, VILLAGE_NAME, TAHSEEL_NAME, CITY_NAME, PHONE_NO,
               FARM_NUMBER, RAKBA, "GROUP", RENT_TYPE, STATUS, REMARK
        FROM PARTY_MASTER P)",
                         "PARTY_NAME, P.PARTY_ID");
}

ReportContent signatures(Context& context, const ReportChoice& choice)
{
    ReportContent content = chosenParties(context.db, choice, R"(
        SELECT P.PARTY_ID, PARTY_NAME, FATHER_NAME, ADDRESS1, ADDRESS2, VILLAGE_NAME, TAHSEEL_NAME, CITY_NAME,
               PHONE_NO, STATUS, RECIEPT_NO, DEPOSIT_DATE, PHOTO_LEN
        FROM PARTY_MASTER P JOIN GOODS_DEPOSIT H ON H.PARTY_ID = P.PARTY_ID AND PHOTO_LEN > 0)",
                                          "PARTY_NAME, P.PARTY_ID, RECIEPT_NO");
    // By the party too: the receipt may since have been changed, or its number given to another.
    content.pictures = [&db = context.db](Row row) {
        const std::optional<Record> deposit =
            db.first("SELECT PHOTO FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ? AND PARTY_ID = ?",
                     row["RECIEPT_NO"], row["PARTY_ID"]);
        return deposit ? (*deposit)[0].bytes() : QByteArray();
    };
    return content;
}

} // namespace

std::vector<ReportKind> partyDetailReports()
{
    const auto kind = [](const QString& name, auto content) {
        return ReportKind{.window = "rpt" + name,
                          .caption = "Party Detail...",
                          .layout = "dsr" + name,
                          .bar = {selectionBar()},
                          .content = content};
    };
    return {kind("PartyDetail", parties), kind("PartyDetailSign", signatures)};
}

} // namespace zovrek
