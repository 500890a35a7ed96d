#include "finance/loan_store.h"

#include "common/words.h"

namespace zovrek {

namespace {

Columns termColumns(const LoanTerms& terms)
{
    return {{"BALANCE_PER", terms.percent},
            {"LOAN_DATE", terms.loanDate},
            {"LOAN_MONTH", monthName(terms.loanDate)},
            {"LOAN_MONTH_NUM", terms.loanDate.month()},
            {"LOAN_YEAR", terms.loanDate.year()},
            {"MONTH_YEAR", monthYear(terms.loanDate)},
            {"REPAYMENT_DATE", terms.repaymentDate},
            {"DUE_DATE", terms.repaymentDate}};
}

Columns figureColumns(const LoanFigures& figures)
{
    return {{"LOAN_AMT", figures.amount},
            {"LOAN_AMT_WORD", AmountInWords(figures.amount)},
            {"PROCESSING_FEE", figures.processingFee},
            {"BANK_TAX", figures.bankTax},
            {"LOAN_BY_BANK", figures.paidByBank},
            {"LOAN_BY_BANK_WORDS", AmountInWords(figures.paidByBank)},
            {"LOAN_TO_PARTY", figures.paidToParty},
            {"LOAN_TO_PARTY_WORDS", AmountInWords(figures.paidToParty)},
            {"DUE_DAYS", figures.days},
            {"REPAYMENT_AMT", figures.repayment},
            {"REPAYMENT_AMT_WORDS", AmountInWords(figures.repayment)}};
}

} // namespace

Borrower LoanStore::borrower(Id party)
{
    const Record row =
        db_.one("SELECT PARTY_NAME, FATHER_NAME, ADDRESS1, INT1 FROM PARTY_MASTER WHERE PARTY_ID = ?", party);
    return {.party = {party, row["PARTY_NAME"].text()},
            .father = row["FATHER_NAME"].textOr(" "),
            .address = row["ADDRESS1"].textOr(" "),
            .LoanRate = row["INT1"].decimalOr(standardLoanRate)};
}

ListEntries LoanStore::receiptsOf(Id party)
{
    return db_.entries(
        "SELECT DEPOSIT_ID, RECIEPT_NO FROM GOODS_DEPOSIT WHERE PARTY_ID = ? ORDER BY RECIEPT_NO DESC",
        party);
}

Decimal LoanStore::valueOf(Id deposit)
{
    return db_.one("SELECT GROSS_VALUE FROM GOODS_DEPOSIT WHERE DEPOSIT_ID = ?", deposit)[0].decimal();
}

ListEntries LoanStore::loansOf(Id party)
{
    return db_.entries("SELECT LOAN_ID, LOAN_NO FROM LOAN_DETAILS WHERE PARTY_ID = ? ORDER BY LOAN_NO DESC",
                       party);
}

bool LoanStore::stillExists(const Loan& loan)
{
    return db_.exists("SELECT 1 FROM LOAN_DETAILS WHERE LOAN_ID = ? AND LOAN_NO = ?", loan.key, loan.number);
}

Loan LoanStore::load(Id key)
{
    const Record row = db_.one("SELECT * FROM LOAN_DETAILS WHERE LOAN_ID = ?", key);
    return {.key = key,
            .number = row["LOAN_NO"].text(),
            .party = row["PARTY_ID"].integer(),
            .receiptNo = row["RECEIPT_NO"].decimal(),
            .whrValue = row["RECEIPT_VALUE"].decimal(),
            .terms = {.percent = row["BALANCE_PER"].decimal(),
                      .loanDate = row["LOAN_DATE"].isNull() ? QDate{2001, 1, 1} : row["LOAN_DATE"].date(),
                      .repaymentDate = row["REPAYMENT_DATE"].date()},
            .figures = {.amount = row["LOAN_AMT"].decimal(),
                        .processingFee = row["PROCESSING_FEE"].decimal(),
                        .bankTax = row["BANK_TAX"].decimal(),
                        .paidByBank = row["LOAN_BY_BANK"].decimal(),
                        .paidToParty = row["LOAN_TO_PARTY"].decimal(),
                        .days = row["DUE_DAYS"].decimal(),
                        .repayment = row["REPAYMENT_AMT"].decimal()}};
}

Id LoanStore::save(std::optional<Id> key, const LoanEntry& entry)
{
    const LoanTerms& terms = entry.terms;
    if (!terms.loanDate.isValid() || (terms.repaymentDate.isValid() && terms.repaymentDate < terms.loanDate))
        throw Refusal(messages::invalidDateRange);

    Transaction transaction{db_};
    const std::optional<Record> whr = db_.first("SELECT ALL_TRANSECTION, RECIEPT_NO, GROSS_VALUE FROM "
                                                "GOODS_DEPOSIT WHERE DEPOSIT_ID = ? AND PARTY_ID = ?",
                                                entry.deposit, entry.party);
    if (!whr)
        throw Refusal(messages::whrSelectionNeeded);
    const Id whrTransaction = (*whr)["ALL_TRANSECTION"].integer();
    const Decimal receiptNo = (*whr)["RECIEPT_NO"].decimal();
    const Decimal value = (*whr)["GROSS_VALUE"].decimal();
    const Columns columns = Columns{{"PARTY_ID", entry.party},
                                    {"ALL_TRANSECTION", whrTransaction},
                                    {"RECEIPT_NO", receiptNo},
                                    {"RECEIPT_VALUE", value}} +
                            termColumns(terms) +
                            figureColumns(loanFigures(value, terms, borrower(entry.party).LoanRate));
    if (key) {
        if (db_.exists("SELECT 1 FROM LOAN_RECOVERY WHERE LOAN_ID = ? AND RECOVERY_DATE < ?", *key,
                       terms.loanDate))
            throw Refusal(messages::invalidDateRange);
        db_.update("LOAN_DETAILS", columns, "LOAN_ID", *key);
        db_.run("UPDATE LOAN_RECOVERY SET PARTY_ID = ? WHERE LOAN_ID = ?", entry.party, *key);
    } else {
        key = db_.nextKey("LOAN_DETAILS", "LOAN_ID");
        const QString number = loanNumber(receiptNo, terms.loanDate, whrTransaction, *key);
        db_.insert("LOAN_DETAILS", Columns{{"LOAN_ID", *key}, {"LOAN_NO", number}} + columns);
    }
    transaction.commit();
    return *key;
}

void LoanStore::remove(Id key)
{
    db_.run("DELETE FROM LOAN_DETAILS WHERE LOAN_ID = ?", key);
}

} // namespace zovrek
