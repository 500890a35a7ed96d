#include "fumigation/fumigation_reports.h"

#include "common/text.h"
#include "db/lookups.h"

namespace zovrek {

namespace {

// A selection that lacks its choice is not refused here: no row has the key 0, so the report is empty.
Id chosenKey(const ReportChoice& choice, const QString& list)
{
    return choice.entry(list).value_or(ListEntry{}).id;
}

BarList listOf(const NamedTable& table, const QString& name, const QString& label,
               BarList::Style style = BarList::DropDown)
{
    return {.name = name,
            .label = label,
            .entries = [table](Database& db, const ReportChoice&) { return table.entries(db); },
            .style = style,
            .characters = 30};
}

TextFields titled(const QString& subject, const ReportChoice& choice)
{
    return {{"txtTitle", subject + " REPORT FOR " + choice.firm.MyFirmName}};
}

ReportContent purchases(Context& context, const ReportChoice& choice)
{
    Query query{"SELECT V.VENDOR_CODE, V.VENDOR_NAME, M.MEDICINE_NAME, H.STN_CODE, H.STN_NUMBER, H.PO_NO,"
                " H.PO_DATE, H.RECEIVED_BY, H.RECEIVED_DATE, D.STN_DATE, D.QUANTITY, D.QUANTITY_FREE, D.RATE,"
                " D.VAT_PER, D.AMOUNT FROM STN_MASTER H JOIN VENDOR_MASTER V ON V.VENDOR_ID = H.VENDOR_ID"
                " JOIN STN_DETAIL D ON D.STN_ID = H.STN_ID"
                " JOIN MEDICINE_MASTER M ON M.MEDICINE_ID = D.MEDICINE_ID"};
    if (choice.has("optVendor"))
        query.add("WHERE H.VENDOR_ID = ?", chosenKey(choice, "cboParty"));
    else if (choice.has("OptVoucher"))
        query.add("WHERE D.MEDICINE_ID = ?", chosenKey(choice, "cboVouchers"));
    query.add("ORDER BY V.VENDOR_NAME, V.VENDOR_ID, H.STN_ID, D.STN_DETAIL_ID");
    return {context.db.rows(query), titled("MEDICINE PURCHASE", choice)};
}

ReportContent partyFumigations(Context& context, const ReportChoice& choice)
{
    const Period period = choice.period.ordered();
    Query query{"SELECT P.PARTY_NAME, P.FATHER_NAME, P.PHONE_NO, P.ADDRESS1, M.MEDICINE_NAME, G.GODOWN_NAME,"
                " S.STACK_NAME, H.GATE_PASS_DATE, H.FUMIGATION_BY, H.REMARK, D.GP_DETAIL_ID, D.GATE_PASS_ID,"
                " D.SLIP_NO, D.GATE_PASS_CODE, D.PARTY_ID, D.MEDICINE_ID, D.GODOWN_ID, D.STACK_ID, D.BLOCK,"
                " D.ISSUED, D.PER_UNIT, D.FREE_ISSUED, D.PRE_ISSUED, D.UNIT, D.BATCH_NO, D.RATE, D.VAT_PER,"
                " D.AMOUNT, D.VAT_AMOUNT FROM GATE_PASS H JOIN PARTY_MASTER P ON P.PARTY_ID = H.PARTY_ID"
                " JOIN GATE_PASS_DETAIL D ON D.GATE_PASS_ID = H.GATE_PASS_ID"
                " JOIN MEDICINE_MASTER M ON M.MEDICINE_ID = D.MEDICINE_ID"
                " JOIN GODOWN_MASTER G ON G.GODOWN_ID = D.GODOWN_ID"
                " JOIN STACK_MASTER S ON S.STACK_ID = D.STACK_ID WHERE H.GATE_PASS_DATE BETWEEN ? AND ?",
                period.from, period.to};
    if (choice.has("optWHR"))
        query.add("AND H.SLIP_NO = ?", choice.texts.at("cboNumber").toLongLong());
    else if (choice.has("optParty"))
        query.add("AND P.PARTY_NAME = ?", trimBlanks(choice.texts.at("cboParty")));
    query.add("ORDER BY P.PARTY_NAME, P.PARTY_ID, H.GATE_PASS_DATE, H.GATE_PASS_ID, D.GP_DETAIL_ID");
    TextFields fields = choice.opening ? TextFields{} : titled("FUMIGATION", choice);
    fields["txtPeriod"] = periodText(period);
    return {context.db.rows(query), fields};
}

ReportContent consumption(Context& context, const ReportChoice& choice)
{
    Query query{
        "SELECT M.MEDICINE_NAME, D.GEN_CODE, D.GEN_DATE, D.ISSUED, D.RATE, D.VAT_PER FROM ("
        "SELECT 1 AS KIND, GEN_DETAIL_ID AS LINE, MEDICINE_ID, GEN_CODE, GEN_DATE, ISSUED, RATE, VAT_PER"
        " FROM GENERAL_FUMIGATION_MED UNION ALL"
        " SELECT 2, GP_DETAIL_ID, MEDICINE_ID, L.GATE_PASS_CODE, GATE_PASS_DATE, ISSUED, RATE, VAT_PER"
        " FROM GATE_PASS_DETAIL L JOIN GATE_PASS H ON H.GATE_PASS_ID = L.GATE_PASS_ID"
        ") D JOIN MEDICINE_MASTER M ON M.MEDICINE_ID = D.MEDICINE_ID"};
    if (choice.has("OptVoucher"))
        query.add("WHERE D.MEDICINE_ID = ?", chosenKey(choice, "cboVouchers"));
    query.add("ORDER BY M.MEDICINE_NAME, D.KIND, D.GEN_DATE, D.LINE");
    return {context.db.rows(query), titled("MEDICINE CINSUMPTION", choice)};
}

} // namespace

std::vector<ReportKind> fumigationReports()
{
    const BarOption everything{.name = "optDetailed", .caption = "Detail Report", .chosen = true};
    const BarOption medicinewise{"OptVoucher", "Medicinewise"};
    const BarList medicines = listOf(lookups::medicines, "cboVouchers", "Medicine :");
    // It cannot be left empty, so Tab passes it on the way to Show until its option is chosen.
    const BarList slips{.name = "cboNumber",
                        .entries =
                            entriesOf("SELECT GATE_PASS_ID, SLIP_NO FROM GATE_PASS ORDER BY SLIP_NO DESC"),
                        .style = BarList::Typed,
                        .mustChoose = true,
                        .characters = 10,
                        .tabStopFor = "optWHR"};
    return {
        {.window = "rptMedicinePurchase",
         .caption = "Medicine Purchase...",
         .layout = "dsrMedicinePurchase",
         .bar = {{BarOption{"optVendor", "Vendorwise"}, listOf(lookups::suppliers, "cboParty", "Vendor :"),
                  medicinewise, medicines, everything}},
         .showsOnOpening = false,
         .content = purchases},
        {.window = "rptFumigation",
         .caption = "Fumigation Report...",
         .layout = "dsrFumigation",
         .bar = {{BarOption{"optAll", "Detail Report"}, BarOption{"optWHR", "Slip No"}, slips,
                  BarOption{"optParty", "Partywise"},
                  listOf(lookups::parties, "cboParty", {}, BarList::Typed),
                  BarPeriod{.keptInFinancialYear = false}}},
         .content = partyFumigations},
        {.window = "rptMedicineConsumption",
         .caption = "Medicine Consumption...",
         .layout = "dsrMedicineConsumption",
         .bar = {{everything, medicinewise, medicines}},
         .showsOnOpening = false,
         .content = consumption}};
}

} // namespace zovrek
