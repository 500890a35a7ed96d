#include "fumigation/purchase_store.h"

#include "common/text.h"
#include "fumigation/medicines.h"

namespace zovrek {

namespace {

Columns headerColumns(const Purchase& purchase, const Bill& bill)
{
    return {{"VENDOR_ID", purchase.supplier.id},
            {"PO_NO", purchase.invoiceNo},
            {"PO_DATE", purchase.invoiceDate},
            {"RECEIVED_BY", purchase.checkedBy},
            {"RECEIVED_DATE", purchase.entryDate},
            {"REMARK", purchase.remark},
            {"BILL_TOTAL", bill.total},
            {"BILL_DISC", bill.discount},
            {"BILL_ST", bill.st},
            {"BILL_VAT", bill.vat},
            {"FREIGHT_TOTAL", bill.freight},
            {"LABOUR_TOTAL", bill.labour},
            {"PETROL_TOTAL", bill.petrol},
            {"BILL_NET", bill.net}};
}

Columns lineColumns(const PurchaseLine& line)
{
    return {{"MEDICINE_ID", line.medicine.id},
            {"QUANTITY", line.quantity},
            {"QUANTITY_FREE", line.free},
            {"ISSUE", line.issue},
            {"ISSUE_FREE", line.issueFree},
            {"RATE", line.rate},
            {"VAT_PER", line.vat},
            {"AMOUNT", line.beforeVat()},
            {"VAT_AMOUNT", line.amount()}};
}

// With VAT. Nothing when there is no issue quantity to divide by.
std::optional<Decimal> costPerIssueUnit(const PurchaseLine& line)
{
    try {
        return line.amount() / line.issue;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

Rows PurchaseStore::list(const QString& number, const QString& invoice)
{
    Query query{"SELECT STN_ID, PO_NO, STN_NUMBER FROM STN_MASTER WHERE 1"};
    if (!number.isEmpty())
        query.add(R"(AND STN_NUMBER LIKE ? ESCAPE '\')", likePrefix(number));
    if (!invoice.isEmpty())
        query.add(R"(AND PO_NO LIKE ? ESCAPE '\')", likePrefix(invoice));
    return db_.rows(query.add(number.isEmpty() ? "ORDER BY STN_ID DESC" : "ORDER BY STN_NUMBER"));
}

Purchase PurchaseStore::load(Id key)
{
    const Record head = db_.one("SELECT * FROM STN_MASTER WHERE STN_ID = ?", key);
    Purchase purchase{.supplier = lookups::suppliers.entry(db_, head["VENDOR_ID"].integer()),
                      .invoiceNo = head["PO_NO"].text(),
                      .invoiceDate = head["PO_DATE"].date(),
                      .checkedBy = head["RECEIVED_BY"].text(),
                      .entryDate = head["RECEIVED_DATE"].date(),
                      .remark = head["REMARK"].text(),
                      .bill = {.total = head["BILL_TOTAL"].decimal(),
                               .discount = head["BILL_DISC"].decimal(),
                               .st = head["BILL_ST"].decimal(),
                               .vat = head["BILL_VAT"].decimal(),
                               .freight = head["FREIGHT_TOTAL"].decimal(),
                               .petrol = head["PETROL_TOTAL"].decimal(),
                               .labour = head["LABOUR_TOTAL"].decimal(),
                               .net = head["BILL_NET"].decimal()}};
    for (const Row row : db_.rows("SELECT D.*, M.MEDICINE_NAME, M.MEDICINE_CODE FROM STN_DETAIL D"
                                  " JOIN MEDICINE_MASTER M ON M.MEDICINE_ID = D.MEDICINE_ID"
                                  " WHERE D.STN_ID = ? ORDER BY D.STN_DETAIL_ID",
                                  key))
        purchase.lines.push_back({readMedicineLine(row, "QUANTITY"), row["QUANTITY_FREE"].decimal(),
                                  row["ISSUE"].decimal(), row["ISSUE_FREE"].decimal(),
                                  row["MEDICINE_CODE"].text()});
    return purchase;
}

Id PurchaseStore::save(std::optional<Id> key, const Purchase& purchase)
{
    if (purchase.lines.empty())
        throw Refusal(messages::noItemsToSave);
    if (purchase.supplier.id == 0 || trimBlanks(purchase.invoiceNo).isEmpty())
        throw Refusal(messages::choiceIsMust);
    const Bill bill = purchase.bill.withTotal(totalOf(purchase.lines));

    Transaction transaction{db_};
    const Id id = key ? *key : db_.nextKey("STN_MASTER", "STN_ID");
    const Columns link{{"STN_ID", id},
                       {"STN_CODE", id},
                       {"STN_NUMBER", QString(infoOf(VoucherKind::Purchase).prefix + QString::number(id))},
                       {"USER_ID", context_.UserId}};
    if (key) {
        db_.update("STN_MASTER", headerColumns(purchase, bill) + Columns{{"USER_ID", context_.UserId}},
                   "STN_ID", id);
        db_.run("DELETE FROM STN_DETAIL WHERE STN_ID = ?", id);
        journal_.removePurchase(id);
    } else {
        db_.insert("STN_MASTER", link + headerColumns(purchase, bill));
    }
    for (const PurchaseLine& line : purchase.lines) {
        db_.insert("STN_DETAIL", link + lineColumns(line) + Columns{{"STN_DATE", purchase.invoiceDate}});
        setMedicineRate(line);
    }
    journal_.post({.kind = VoucherKind::Purchase,
                   .number = id,
                   .date = purchase.invoiceDate,
                   .lines = {{.ledger = purchase.supplier.id, .amount = bill.net}},
                   .account = purchaseLedger,
                   .partyName = trimBlanks(purchase.supplier.text),
                   .chequeNo = " ",
                   .narration = infoOf(VoucherKind::Purchase).text,
                   .mode = "CASH",
                   .reference = purchase.invoiceNo});
    transaction.commit();
    return id;
}

void PurchaseStore::setMedicineRate(const PurchaseLine& line)
{
    if (const std::optional<Decimal> cost = costPerIssueUnit(line))
        db_.run("UPDATE MEDICINE_MASTER SET MEDICINE_RATE = ? WHERE MEDICINE_ID = ?", cost, line.medicine.id);
}

void PurchaseStore::remove(Id key)
{
    Transaction transaction{db_};
    db_.run("UPDATE ORDER_MASTER SET STATUS = 'NO'"
            " WHERE ORD_CODE = (SELECT IFNULL(ORD_CODE, '') FROM STN_MASTER WHERE STN_ID = ?)",
            key);
    journal_.removePurchase(key);
    db_.run("DELETE FROM STN_MASTER WHERE STN_ID = ?", key);
    transaction.commit();
}

} // namespace zovrek
