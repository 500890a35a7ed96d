#include "finance/finance_reports.h"

#include "finance/lien_store.h"
#include "finance/loan_store.h"

namespace zovrek {

namespace {

// One row for each goods line of each loan's WHR.
constexpr auto loanQuery = R"(
    SELECT P.PARTY_NAME, P.FATHER_NAME, P.PHONE_NO, P.ADDRESS1, P.RENT_TYPE, P."GROUP", P.STATUS,
           G.RECIEPT_NO, G.NOOFBAGS, G.TOTALWEIGHT, G.RATE, G.TOTALVALUE, D.GROSS_VALUE, I.ITEM_NAME,
           L.LOAN_ID, L.PARTY_ID, L.ALL_TRANSECTION, L.RECEIPT_NO, L.RECEIPT_VALUE, L.BALANCE_PER, L.LOAN_NO,
           L.LOAN_DATE, L.LOAN_MONTH, L.LOAN_MONTH_NUM, L.LOAN_YEAR, L.MONTH_YEAR, L.LOAN_AMT, L.LOAN_AMT_WORD,
           L.PROCESSING_FEE, L.BANK_TAX, L.LOAN_BY_BANK, L.LOAN_BY_BANK_WORDS, L.LOAN_TO_PARTY,
           L.LOAN_TO_PARTY_WORDS, L.REPAYMENT_DATE, L.DUE_DAYS, L.REPAYMENT_AMT, L.REPAYMENT_AMT_WORDS
    FROM LOAN_DETAILS L
    CROSS JOIN GOODS_DEPOSIT D ON D.RECIEPT_NO = L.RECEIPT_NO AND D.PARTY_ID = L.PARTY_ID
    JOIN PARTY_MASTER P ON P.PARTY_ID = L.PARTY_ID
    JOIN GOODS_DEPOSIT_DETAIL G ON G.DEPOSIT_ID = D.DEPOSIT_ID
    JOIN ITEM_MASTER I ON I.ITEM_ID = G.ITEM_ID)";

constexpr auto recoveryQuery = R"(
    SELECT P.PARTY_NAME, P.FATHER_NAME, P.PHONE_NO, P.ADDRESS1, P.INT1,
           L.ALL_TRANSECTION, L.RECEIPT_NO, L.RECEIPT_VALUE, L.LOAN_NO, L.LOAN_DATE, L.LOAN_AMT, L.DUE_DATE,
           L.PROCESSING_FEE, L.BANK_TAX, L.LOAN_BY_BANK, L.LOAN_TO_PARTY, L.REPAYMENT_DATE, L.DUE_DAYS,
           L.REPAYMENT_AMT, R.RECOVERY_NO, R.RECOVERY_DATE, R.INSTALLMENT, R.INT_AMT, R.PENALTIES
    FROM LOAN_DETAILS L
    JOIN LOAN_RECOVERY R ON R.LOAN_ID = L.LOAN_ID AND R.PARTY_ID = L.PARTY_ID
    JOIN PARTY_MASTER P ON P.PARTY_ID = L.PARTY_ID)";

constexpr auto lienQuery = R"(
    SELECT D.DEPOSIT_ID, D.RECIEPT_NO, D.DEPOSIT_DATE, D.GROSS_VALUE, D.LEAN_MARK, D.HOLOGRAM_NO, D.BANK_NAME,
           D.LEAN_DATE, P.PARTY_NAME, P.FATHER_NAME, P.ADDRESS1
    FROM GOODS_DEPOSIT D JOIN PARTY_MASTER P ON P.PARTY_ID = D.PARTY_ID)";

BarList namesOf(const NamedTable& table, const QString& name, const QString& label)
{
    return {.name = name, .label = label, .entries = entriesOf(table), .characters = 36};
}

// Narrows the query to the chosen entry, if there is one, and returns the line that says so under the title.
QString narrow(Query& query, const std::string& column, const QString& what,
               const std::optional<ListEntry>& chosen)
{
    if (!chosen)
        return "All Parties";
    query.add("WHERE " + column + " = ?", chosen->id);
    return what + " : " + chosen->text;
}

ReportContent loans(Context& context, const ReportChoice& choice)
{
    Query query{loanQuery};
    const QString selection = narrow(query, "L.PARTY_ID", "Party", choice.entry("cboParty"));
    return {context.db.rows(query.add("ORDER BY L.LOAN_ID, G.DETAIL_ID")), {{"txtPeriod", selection}}};
}

ReportContent recoveries(Context& context, const ReportChoice& choice)
{
    Query query{recoveryQuery};
    const QString selection = choice.has("optParty")
                                  ? narrow(query, "L.PARTY_ID", "Party", choice.entry("cboParty"))
                                  : narrow(query, "L.LOAN_ID", "Loan No.", choice.entry("cboNumber"));
    return {context.db.rows(query.add("ORDER BY L.LOAN_ID, R.RECOVERY_DATE, R.RECOVERY_ID")),
            {{"txtPeriod", selection}, {"txtStandardRate", standardLoanRate.text()}}};
}

ReportContent liens(Context& context, const ReportChoice& choice)
{
    Query query{lienQuery};
    QString selection = "All Banks";
    if (choice.has("chkAll")) {
        query.add("WHERE D.LEAN_MARK = 'LOCK'");
    } else {
        const ListEntry bank = choice.entry("cboNumber").value_or(ListEntry{});
        query = wherePledgedTo(query, bank.id);
        selection = "Bank : " + bank.text;
    }
    query.add(choice.opening ? "ORDER BY D.RECIEPT_NO DESC" : "ORDER BY D.DEPOSIT_ID");
    return {context.db.rows(query), {{"txtPeriod", selection}}};
}

} // namespace

std::vector<ReportKind> financeReports()
{
    const BarList loanNumbers{.name = "cboNumber",
                              .entries =
                                  entriesOf("SELECT LOAN_ID, LOAN_NO FROM LOAN_DETAILS ORDER BY LOAN_ID"),
                              .characters = 36,
                              .below = true};
    BarList borrowers = namesOf(lookups::partiesWithLoans, "cboParty", {});
    borrowers.below = true;
    BarList banks = namesOf(lookups::banks, "cboNumber", "Select Bank :");
    banks.mustChoose = true;
    return {
        {.window = "rptLoanDetail",
         .caption = "Loan Detail...",
         .layout = "dsrLoanDetail",
         .bar = {{namesOf(lookups::partiesWithLoans, "cboParty", "Select Party :")}},
         .showCaption = "&Show",
         .content = loans},
        {.window = "rptLoanStatement",
         .caption = "Loan Recovery Statement...",
         .layout = "dsrLoanStatement",
         .bar = {{BarOption{"optParty", "Party"}, borrowers, BarOption{"optVoucher", "Voucher Number"},
                  loanNumbers}},
         .showCaption = "&Show",
         .content = recoveries},
        {.window = "rptLeanMark",
         .caption = "Lean Mark Report...",
         .layout = "dsrLeanMark",
         .bar = {{banks,
                  BarCheck{.name = "chkAll", .caption = "All Banks", .ticked = true, .list = banks.name}}},
         .content = liens}};
}

} // namespace zovrek
