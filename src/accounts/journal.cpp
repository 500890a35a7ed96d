#include "accounts/journal.h"

#include "db/audit_stamp.h"

#include <array>

namespace zovrek {

const VoucherKindInfo& infoOf(VoucherKind kind)
{
    // The sides of ordinary book-keeping: a payment debits its lines and credits the cash or bank, a receipt
    // and the charges collected credit theirs and debit the cash or bank. A purchase credits the supplier.
    static const std::array<VoucherKindInfo, 7> kinds{{
        {6, 6, "PV-", "Payment Voucher", Side::Debit, ""},
        {2, 2, "RV-", "Receipt Voucher", Side::Credit, ""},
        {5, 5, "J-", "Journal Voucher", std::nullopt, " "},
        {4, 4, "B-", "Contra Voucher", std::nullopt, " "},
        {1, 2, "WH-", "WH Charges Collection", Side::Credit, nullptr},
        {1, 2, "V-", "Party Warehouse Charges", Side::Credit, nullptr},
        {3, 3, "V-", "Vendor Purchase", Side::Credit, nullptr},
    }};
    return kinds.at(static_cast<std::size_t>(kind));
}

void Journal::post(const Posting& posting)
{
    const std::optional<Side> lineSide = infoOf(posting.kind).lineSide;
    const bool byHand = infoOf(posting.kind).sanctionedBy != nullptr;
    const bool anyAmount = posting.kind == VoucherKind::Purchase;
    std::vector<PostingLine> rows;
    Decimal debitLessCredit;
    for (PostingLine line : posting.lines) {
        line.amount = journalAmount(line.amount);
        line.side = lineSide.value_or(line.side);
        if (line.amount < 0 && !anyAmount)
            throw Error("A negative amount cannot be posted.");
        if (line.amount.isZero() && lineSide && !anyAmount)
            continue;
        debitLessCredit += line.side == Side::Debit ? line.amount : -line.amount;
        rows.push_back(line);
    }
    if (!lineSide && !debitLessCredit.isZero())
        throw Error("The voucher's debits and credits differ.");
    if (rows.empty() && !byHand)
        return;
    if (lineSide == Side::Debit)
        rows.push_back({posting.account, debitLessCredit, Side::Credit, posting.accountSubId});
    else if (lineSide == Side::Credit)
        rows.push_back({posting.account, -debitLessCredit, Side::Debit, posting.accountSubId});

    Transaction transaction{db_};
    for (const PostingLine& row : rows)
        writeRow(posting, row);
    transaction.commit();
}

void Journal::writeRow(const Posting& posting, const PostingLine& line)
{
    const VoucherKindInfo& kind = infoOf(posting.kind);
    const std::optional<Record> ledger =
        db_.first("SELECT GROUP_ID FROM LEDGER_MASTER WHERE LEDGER_ID = ?", line.ledger);
    if (!ledger)
        throw Error(QString("The ledger account %1 is no longer in the books.").arg(line.ledger));
    // The database keeps 15 digits; with more, the stored rows would no longer balance.
    if (line.amount.abs() >= 10'000'000'000'000)
        throw Error("The amount is too large to be posted.");
    const Id group = (*ledger)[0].integer();
    const Id key = db_.nextKey("TRANSECTION_MASTER", "TRANS_ID");
    const QString numberText = kind.prefix + posting.number.text();
    std::optional<QString> mode = posting.mode;
    if (!mode && kind.lineSide)
        mode = group == cashGroup ? "CASH" : "BANK";

    const Columns author =
        kind.sanctionedBy ? Columns{{"PREPARED_BY", context_.UserId}, {"SANCTIONED_BY", kind.sanctionedBy}}
                          : stampColumns(context_.stamp);
    db_.insert("TRANSECTION_MASTER",
               Columns{{"TRANS_ID", key},
                       {"ALL_TRANSECTION", posting.transaction},
                       {"VOUCHER_TYPE_ID", kind.typeId},
                       {"VOUCHER_ID", kind.voucherId},
                       {"VOUCHER_NO", posting.number},
                       {"VOUCHER_NO_TXT", numberText},
                       {"VENDER_VOUCHER_NO", posting.reference.value_or(numberText)},
                       {"VOUCHER_DATE", posting.date},
                       {"MONTH", QString(monthYear(posting.date) + '-' + QString::number(key))},
                       {"MONTH_YEAR", monthYear(posting.date)},
                       {"LEDGER_ID", line.ledger},
                       {"GROUP_ID", group},
                       {"SUB_ID", line.subId.value_or(line.ledger)},
                       {"DEBIT", line.side == Side::Debit ? line.amount : 0},
                       {"CREDIT", line.side == Side::Credit ? line.amount : 0},
                       {"BANK_CASH", mode},
                       {"CHEQUE_NO", posting.chequeNo},
                       {"PARTY_NAME", posting.partyName},
                       {"NARRATION1", posting.narration},
                       {"NARRATION2", kind.text},
                       {"USER_ID", context_.UserId}} +
                   author);
}

void Journal::remove(Id transaction, VoucherKind kind)
{
    db_.run("DELETE FROM TRANSECTION_MASTER WHERE ALL_TRANSECTION = ? AND NARRATION2 = ?", transaction,
            infoOf(kind).text);
}

// Party charges are numbered "V-" too.
void Journal::removePurchase(Id purchase)
{
    const VoucherKindInfo& kind = infoOf(VoucherKind::Purchase);
    db_.run("DELETE FROM TRANSECTION_MASTER WHERE VOUCHER_NO_TXT = ? AND NARRATION2 = ?",
            QString(kind.prefix + QString::number(purchase)), kind.text);
}

Decimal Journal::nextNumber(VoucherKind kind)
{
    return db_.number("SELECT MAX(VOUCHER_NO) FROM TRANSECTION_MASTER WHERE NARRATION2 = ?",
                      infoOf(kind).text) +
           1;
}

Id Journal::registerTransaction(const QString& kindText)
{
    const Id number = db_.nextKey("ALL_TRANS", "ALL_TRANSECTION");
    db_.insert("ALL_TRANS", {{"ALL_TRANSECTION", number}, {"ALL_TRANSECTION_DSC", kindText}});
    return number;
}

void Journal::unregisterTransaction(Id transaction)
{
    db_.run("DELETE FROM ALL_TRANS WHERE ALL_TRANSECTION = ?", transaction);
}

Rows Journal::slipRows(Id transaction, VoucherKind kind)
{
    // MODE is that of the balancing row, the last one written: a payment's own lines always say "BANK".
    Query query{
        "SELECT G.GROUP_NAME, L.LEDGER_NAME, L.FEES_AMT1, L.FEES_AMT2, L.SHOW_PRESC, L.REG_FEE1, L.REG_FEE2,"
        " L.REG_FEE3, L.AC_NO, L.ADDRESS, L.IT_NO, L.ST_NO, T.*, S.AUTHORITY, S.ADDRESS1, S.ADDRESS2, S.CITY,"
        " S.TELEPHONE_NO1, S.LICENCE_NO, S.LICENCE_DATE, S.PHOTO, S.PHOTO_LEN,"
        " (SELECT BANK_CASH FROM TRANSECTION_MASTER B WHERE B.ALL_TRANSECTION = T.ALL_TRANSECTION"
        "   AND B.NARRATION2 = T.NARRATION2 ORDER BY B.TRANS_ID DESC) AS MODE"
        " FROM ZOVREK_SETUP S, TRANSECTION_MASTER T"
        " JOIN LEDGER_MASTER L ON L.LEDGER_ID = T.LEDGER_ID JOIN GROUP_MASTER G ON G.GROUP_ID = L.GROUP_ID"
        " WHERE T.ALL_TRANSECTION = ? AND T.NARRATION2 = ?",
        transaction, infoOf(kind).text};
    query.add(infoOf(kind).lineSide == Side::Credit ? "AND T.DEBIT = 0" : "AND T.CREDIT = 0");
    return db_.rows(query.add("ORDER BY T.TRANS_ID"));
}

} // namespace zovrek
