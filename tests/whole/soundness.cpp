#include "whole/soundness.h"

#include <QCryptographicHash>

namespace zovrek {

namespace {

// The headers H that differ by half a paisa or more from what their lines L add up to.
std::string totalsDiffering(const std::string& header, const std::string& total, const std::string& lines,
                            const std::string& amount, const std::string& link)
{
    return header + " H WHERE ABS(" + total + " - (SELECT DSUM(" + amount + ") FROM " + lines + " L WHERE " +
           link + ")) >= 0.005";
}

std::string sameColumn(const std::string& column)
{
    return "L." + column + " = H." + column;
}

// The rows L for which the table holds no H.
std::string orphans(const std::string& lines, const std::string& table, const std::string& link,
                    const std::string& which = "1")
{
    return lines + " L WHERE " + which + " AND NOT EXISTS (SELECT 1 FROM " + table + " H WHERE " + link + ")";
}

// Each is what follows FROM in a query that must find nothing.
std::vector<std::pair<const char*, std::string>> rules()
{
    const std::string journal = "TRANSECTION_MASTER", transaction = sameColumn("ALL_TRANSECTION");
    const std::string purchase = "L.NARRATION2 = 'Vendor Purchase'",
                      ofPurchase = "L.VOUCHER_NO_TXT = H.STN_NUMBER";
    return {
        {"a voucher does not balance",
         journal + " GROUP BY ALL_TRANSECTION, NARRATION2, VOUCHER_NO HAVING DSUM(DEBIT) <> DSUM(CREDIT)"},
        {"a posting is not registered", orphans(journal, "ALL_TRANS", transaction, "NOT " + purchase)},
        {"a transaction number serves two vouchers",
         journal + " WHERE ALL_TRANSECTION IS NOT NULL GROUP BY ALL_TRANSECTION"
                   " HAVING COUNT(DISTINCT NARRATION2 || VOUCHER_NO) > 1"},
        {"a posting has lost its purchase", orphans(journal, "STN_MASTER", ofPurchase, purchase)},
        {"a posting has lost its party charges",
         orphans(journal, "PARTY_CHARGES", transaction, "NARRATION2 = 'Party Warehouse Charges'")},
        // What was collected with a temporary deposit outlasts it.
        {"a posting has lost its WHR",
         orphans(journal, "GOODS_DEPOSIT", transaction,
                 "NARRATION2 = 'WH Charges Collection' AND VOUCHER_NO < 10000001")},
        {"a deposit is not registered", orphans("GOODS_DEPOSIT", "ALL_TRANS", transaction)},
        {"delivered goods were never deposited",
         orphans("GOODS_EXIT_DETAIL", "GOODS_DEPOSIT_DETAIL",
                 transaction + " AND (L.ITEM_ID, L.GRADE_ID, L.STACK_ID, L.RATE) ="
                               " (H.ITEM_ID, H.GRADE_ID, H.STACK_ID, H.RATE)",
                 "(NOOFBAGS <> 0 OR TOTALWEIGHT <> 0)")},
        {"goods left before they came",
         "GOODS_EXIT L JOIN GOODS_DEPOSIT H ON " + transaction + " WHERE L.EXIT_DATE < H.DEPOSIT_DATE"},
        {"a loan is not on its party's WHR",
         orphans("LOAN_DETAILS", "GOODS_DEPOSIT", transaction + " AND " + sameColumn("PARTY_ID"))},
        {"a recovery is not of its party's loan",
         orphans("LOAN_RECOVERY", "LOAN_DETAILS", sameColumn("LOAN_ID") + " AND " + sameColumn("PARTY_ID"))},
        {"a lien differs from its history",
         "GOODS_DEPOSIT H WHERE LEAN_MARK <> IFNULL((SELECT LEAN_MARK FROM WHR_LEAN L"
         " WHERE L.DEPOSIT_ID = H.DEPOSIT_ID ORDER BY LEAN_ID DESC), 'UNLOCK')"},
        {"a WHR differs from its lines",
         totalsDiffering("GOODS_DEPOSIT", "GROSS_VALUE", "GOODS_DEPOSIT_DETAIL", "TOTALVALUE", transaction)},
        {"a WHR's charges differ from their posting",
         totalsDiffering("GOODS_DEPOSIT",
                         "(SELECT DSUM(AMOUNT) FROM GOODS_DEPOSIT_CHARGES L WHERE BANK_ID AND " +
                             transaction + ")",
                         journal, "CREDIT", transaction)},
        {"a delivery differs from its lines",
         totalsDiffering("GOODS_EXIT", "RENT_TOTAL", "GOODS_EXIT_DETAIL", "VALUE", sameColumn("EXIT_ID"))},
        {"party charges differ from their lines",
         totalsDiffering("PARTY_CHARGES", "GROSS", "PARTY_CHARGES_DETAIL", "PARTY_AMOUNT", transaction)},
        {"party charges differ from their posting",
         totalsDiffering("PARTY_CHARGES", "GROSS * (PAYMENT_MODE <> 'CREDIT')", journal, "CREDIT",
                         transaction)},
        {"a purchase differs from its lines",
         totalsDiffering("STN_MASTER", "BILL_TOTAL", "STN_DETAIL", "VAT_AMOUNT", sameColumn("STN_ID"))},
        {"a purchase differs from its posting",
         totalsDiffering("STN_MASTER", "BILL_NET", journal, "CREDIT",
                         purchase + " AND L.LEDGER_ID = H.VENDOR_ID AND " + ofPurchase)},
        {"a general fumigation differs from its lines",
         totalsDiffering("GENERAL_FUMIGATION", "GP_TOTAL", "GENERAL_FUMIGATION_MED", "AMOUNT",
                         sameColumn("GEN_ID"))},
        {"a party's fumigation differs from its lines",
         totalsDiffering("GATE_PASS", "GP_TOTAL", "GATE_PASS_DETAIL", "AMOUNT", sameColumn("GATE_PASS_ID"))},
    };
}

} // namespace

QStringList faultsOf(Database& db)
{
    QStringList faults;
    if (const QString verdict = db.one("PRAGMA integrity_check")[0].text(); verdict != "ok")
        faults << verdict;
    if (const std::optional<Record> orphan = db.first("PRAGMA foreign_key_check"))
        faults << "an orphan in " + (*orphan)[0].text();
    for (const auto& [fault, offenders] : rules())
        if (db.exists("SELECT 1 FROM " + offenders))
            faults << fault;
    return faults;
}

QByteArray fingerprint(Database& db)
{
    QCryptographicHash hash{QCryptographicHash::Sha1};
    for (const Row table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string from = " FROM " + table[0].text().toStdString();
        std::string values = "rowid";
        for (const std::string& column : db.prepare("SELECT *" + from).columns())
            values += " || ',' || QUOTE(\"" + column + "\")";
        hash.addData(
            db.one("SELECT ? || IFNULL(GROUP_CONCAT(" + values + "), '')" + from, table[0])[0].bytes());
    }
    return hash.result().toHex();
}

} // namespace zovrek
