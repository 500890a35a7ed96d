#include "benchmarks/generated_book.h"

#include "accounts/journal.h"
#include "common/words.h"
#include "db/setup_row.h"

#include <array>
#include <map>
#include <random>
#include <tuple>

namespace zovrek {

namespace {

constexpr int itemCount = 8, godownCount = 6, stacksEach = 12, placeCount = 40;
constexpr Id firstBank = 11, bankCount = 3, firstChargeHead = 14, firstExpense = 16, expenseCount = 40;
constexpr Id supplier = firstExpense + expenseCount;

struct Line {
    Id key, item, grade, stack;
    int bags;
    Decimal rate;
};

struct Whr {
    Id number, party, transaction;
    QDate date;
    std::array<Line, 2> lines;
};

// Writes the tables directly, with one prepared statement each: the stores would take many minutes.
class Generator {
public:
    Generator(Database& db, int whrs) : db_(db), whrs_(whrs), years_(tenYears(db)) {}

    void run()
    {
        addMasters();
        std::multimap<QDate, std::pair<Whr, int>> due; // deliveries, with the percentage that they take
        for (Id number = 1; number <= whrs_; ++number) {
            const Whr whr = addWhr(number);
            addVoucher(whr.date);
            if (number % 20 == 0)
                addRareBusiness(whr);
            for (const int percent : number % 2 == 0 ? std::vector{40, 60} : std::vector{70})
                due.emplace(std::min(whr.date.addDays(10 + pick(200)), years_.to), std::pair{whr, percent});
        }
        for (Id number = 1; const auto& [date, delivery] : due)
            addDelivery(number++, date, delivery.first, delivery.second);
    }

private:
    // From 1.
    int pick(Id most) { return static_cast<int>(random_() % most) + 1; }

    static QString partyName(Id party)
    {
        static constexpr std::array first{"RAM",   "SHYAM", "GOPAL",   "MOHAN",   "KAILASH",  "DEVENDRA",
                                          "LAXMI", "HARI",  "SANTOSH", "BHAGWAN", "MAHENDRA", "NARAYAN",
                                          "PREM",  "UDAY",  "ARJUN",   "VIJAY",   "INDRA"};
        static constexpr std::array second{"LAL", "SINGH", "PRASAD", "KUMAR", "DAS", "CHAND", "NARAYAN"};
        static constexpr std::array family{"PATEL",  "YADAV", "SHARMA",  "RAGHUWANSHI", "DANGI",
                                           "LODHI",  "JAIN",  "KUSHWAH", "AGRAWAL",     "MEENA",
                                           "TIWARI", "SAHU",  "RAJPUT",  "GUPTA",       "KURMI",
                                           "DUBEY",  "VERMA", "SONI",    "NEMA"};
        return QString("%1 %2 %3")
            .arg(first[party % first.size()], second[party % second.size()], family[party % family.size()]);
    }

    void insert(const std::string& table, const Columns& columns)
    {
        auto statement = statements_.find(table);
        if (statement == statements_.end()) {
            std::string names, marks;
            for (const auto& [name, value] : columns) {
                names += (names.empty() ? "\"" : ",\"") + name + '"';
                marks += marks.empty() ? "?" : ",?";
            }
            statement = statements_
                            .emplace(table, db_.prepare("INSERT INTO " + table + " (" + names + ") VALUES (" +
                                                        marks + ")"))
                            .first;
        }
        for (int index = 0; const auto& [name, value] : columns)
            statement->second.set(index++, value);
        statement->second.run();
    }

    void addNamed(const std::string& kind, Id key, const QString& name, const Columns& more = {})
    {
        insert(kind + "_MASTER", Columns{{kind + "_ID", key}, {kind + "_NAME", name}} + more);
    }

    void addLedger(Id key, const QString& name, Id group, Decimal opening = 0)
    {
        addNamed("LEDGER", key, name,
                 {{"GROUP_ID", group}, {"LEDGER_OPENING", opening}, {"LEDGER_OPENING_TYPE", "Dr"}});
        groupOf_[key] = group;
    }

    void addMasters()
    {
        db_.run(
            "UPDATE ZOVREK_SETUP SET AUTHORITY = 'SHRI RAM WAREHOUSE', AUTHORITY1 = 'श्री राम वेयरहाउस',"
            " ADDRESS1 = 'Mandi Road', ADDRESS2 = 'Ganj Basoda', CITY = 'Vidisha', TELEPHONE_NO1 = "
            "'07594-220114',"
            " LICENCE_NO = 'WH/114', MIN_DAYS = 15, MIN_MONTHS = 6, RENT_RS = 4.5, WHR_REMARK1 = 'SOUND'");
        for (Id key = 1; key <= placeCount; ++key) {
            addNamed("VILLAGE", key, "Rampur " + QString::number(key));
            addNamed("TAHSEEL", key, "Basoda " + QString::number(key));
            addNamed("CITY", key, "Vidisha " + QString::number(key));
        }
        addNamed("UNIT", 1, "QUINTAL");
        for (Id key = 1; const char* name : {"A", "B", "FAQ"})
            addNamed("GRADE", key++, name);
        for (Id key = 1; const char* name :
                         {"WHEAT", "GRAM", "SOYABEAN", "PADDY", "MAIZE", "MASOOR", "MUSTARD", "TUAR"}) {
            addNamed("ITEM", key, name, {{"ITEM_RATE", 1500 + 425 * key}, {"IR1", 4.5_d}, {"UNIT_ID", 1}});
            ++key;
        }
        for (Id key = 1; key <= godownCount; ++key)
            addNamed("GODOWN", key, "GODOWN " + QString::number(key));
        for (Id key = 1; key <= godownCount * stacksEach; ++key)
            addNamed("STACK", key, "S" + QString::number(key), {{"GODOWN_ID", godownOf(key)}});
        for (Id key = 1; key <= whrs_ / 10; ++key)
            addNamed("PARTY", key, partyName(key),
                     {{"PARTY_CODE", key},
                      {"FATHER_NAME", partyName(key + 19)},
                      {"VILLAGE_ID", pick(placeCount)},
                      {"TAHSEEL_ID", pick(placeCount)},
                      {"CITY_ID", pick(placeCount)},
                      {"ADDRESS1", "Main Road"},
                      {"RENT_TYPE", "Quantity"},
                      {"GROUP", key % 5 == 0 ? "Trader" : "Farmer"},
                      {"STATUS", "Active"},
                      {"INT1", 12}});

        groupOf_ = {{cashLedger, cashGroup}, {purchaseLedger, 11}};
        for (Id key = firstBank; const char* name : {"CITY BANK", "GRAMIN BANK", "SAHAKARI BANK"}) {
            addLedger(key, name, 2, 50'000);
            insert("BANK_MASTER", {{"BNO", key++}, {"BANK_NAME", name}, {"ACCOUNT_NO", "1001"}});
        }
        addLedger(firstChargeHead, "HAMMALI", 26);
        addLedger(firstChargeHead + 1, "WEIGHING", 27);
        for (Id key = firstExpense; key < supplier; ++key)
            addLedger(key, "EXPENSE HEAD " + QString::number(key), 9 + key % 2);
        addLedger(supplier, "AGRO CHEM", 22);
        addNamed("VENDOR", supplier, "AGRO CHEM",
                 {{"VENDOR_CODE", supplier}, {"CITY_ID", 1}, {"GROUP_ID", 1}, {"STATUS", "Active"}});
        addNamed("MEDICINE", 1, "ALUMINIUM PHOSPHIDE", {{"MEDICINE_RATE", 12.5_d}, {"UNIT_ID", 1}});
    }

    static Id godownOf(Id stack) { return (stack - 1) / stacksEach + 1; }

    static Decimal valueOf(const Line& line, int bags)
    {
        return (line.rate * bags * 0.6_d).rounded(0, Rounding::HalfUp);
    }

    static Columns lineColumns(const Line& line, int bags, QDate from, QDate to)
    {
        return {{"ITEM_ID", line.item},
                {"GRADE_ID", line.grade},
                {"STACK_ID", line.stack},
                {"NOOFBAGS", bags},
                {"TOTALWEIGHT", bags * 0.6_d},
                {"RATE", line.rate},
                {"TOTALVALUE", valueOf(line, bags)},
                {"MOISTURE", 12},
                {"DATE_FROM", from},
                {"DATE_TO", to},
                {"BLOCK", ""},
                {"REMARKS", "SOUND"},
                {"BAGS_WORDS", NumberInWords(bags)},
                {"WEIGHT_WORDS", NumberInWords(bags * 0.6_d)},
                {"RATE_WORDS", AmountInWords(line.rate)},
                {"VALUE_WORDS", AmountInWords(valueOf(line, bags))}};
    }

    Id registerTransaction(const char* kind)
    {
        insert("ALL_TRANS", {{"ALL_TRANSECTION", ++transactions_}, {"ALL_TRANSECTION_DSC", kind}});
        return transactions_;
    }

    // Debits are positive.
    void post(VoucherKind kind, Id transaction, Id number, QDate date, const QString& party,
              std::initializer_list<std::pair<Id, Decimal>> rows)
    {
        const VoucherKindInfo& info = infoOf(kind);
        const QString text = info.prefix + QString::number(number);
        for (const auto& [ledger, amount] : rows)
            insert("TRANSECTION_MASTER",
                   {{"ALL_TRANSECTION", transaction},
                    {"VOUCHER_TYPE_ID", info.typeId},
                    {"VOUCHER_ID", info.voucherId},
                    {"VOUCHER_NO", number},
                    {"VOUCHER_NO_TXT", text},
                    {"VENDER_VOUCHER_NO", text},
                    {"VOUCHER_DATE", date},
                    {"MONTH_YEAR", monthYear(date)},
                    {"LEDGER_ID", ledger},
                    {"GROUP_ID", groupOf_.at(ledger)},
                    {"SUB_ID", ledger},
                    {"DEBIT", std::max(amount, 0_d)},
                    {"CREDIT", std::max(-amount, 0_d)},
                    {"BANK_CASH", "CASH"},
                    {"CHEQUE_NO", ""},
                    {"PARTY_NAME", party},
                    {"NARRATION1", kind == VoucherKind::DepositCharges ? "At Deposit" : "As per bill"},
                    {"NARRATION2", info.text}});
    }

    Whr addWhr(Id number)
    {
        Whr whr{number, pick(whrs_ / 10), registerTransaction("Goods Deposit"),
                years_.from.addDays(years_.from.daysTo(years_.to) * (number - 1) / whrs_)};
        Decimal gross;
        for (Id key = 2 * number - 1; Line & line : whr.lines) {
            const Id item = pick(itemCount);
            line = {key++, item, pick(3), pick(godownCount * stacksEach), 10 * pick(40), 1500 + 425 * item};
            gross += valueOf(line, line.bags);
        }
        const Columns link{
            {"DEPOSIT_ID", number}, {"ALL_TRANSECTION", whr.transaction}, {"RECIEPT_NO", number}};
        insert("GOODS_DEPOSIT", link + Columns{{"PARTY_ID", whr.party},
                                               {"DEPOSIT_DATE", whr.date},
                                               {"DEPOSITOR", partyName(whr.party)},
                                               {"HANDOVERTO", "SELF"},
                                               {"GROSS_VALUE", gross},
                                               {"GROSS_WORDS", AmountInWords(gross)},
                                               {"HOLOGRAM_NO", number},
                                               {"LEAN_MARK", "UNLOCK"},
                                               {"WHR_STATE", "Yes"},
                                               {"WHR_NEW", "NEW"}});
        for (const Line& line : whr.lines)
            insert("GOODS_DEPOSIT_DETAIL",
                   link + lineColumns(line, line.bags, whr.date, whr.date.addMonths(6).addDays(-1)));
        const Decimal hammali = whr.lines[0].bags * 1.25_d, weighing = 30;
        for (const auto& [head, amount] :
             {std::pair{firstChargeHead, hammali}, {firstChargeHead + 1, weighing}})
            insert("GOODS_DEPOSIT_CHARGES", link + Columns{{"PARTY_ID", whr.party},
                                                           {"CHARGE_DATE", whr.date},
                                                           {"LEDGER_ID", head},
                                                           {"AMOUNT", amount},
                                                           {"BANK_ID", cashLedger},
                                                           {"PAYMENT_MODE", "CASH"}});
        post(VoucherKind::DepositCharges, whr.transaction, number, whr.date, partyName(whr.party),
             {{firstChargeHead, -hammali},
              {firstChargeHead + 1, -weighing},
              {cashLedger, hammali + weighing}});
        return whr;
    }

    // A payment to an expense, a receipt for a charge head, a journal between two expenses, and a contra that
    // takes cash to a bank or draws it.
    void addVoucher(QDate date)
    {
        const auto kind = static_cast<VoucherKind>(pick(4) - 1);
        const Decimal amount = Decimal{pick(500'000)} / 100;
        const Id expense = firstExpense + pick(expenseCount) - 1;
        const auto [ledger, other, debit] = [&]() -> std::tuple<Id, Id, Decimal> {
            switch (kind) {
            case VoucherKind::Payment:
                return {expense, cashLedger, amount};
            case VoucherKind::Receipt:
                return {firstChargeHead + pick(2) - 1, cashLedger, -amount};
            case VoucherKind::Journal:
                return {expense, firstExpense + expense % expenseCount, amount};
            default:
                return {firstBank + pick(bankCount) - 1, cashLedger, pick(2) == 1 ? amount : -amount};
            }
        }();
        post(kind, registerTransaction(infoOf(kind).text), ++voucherNumbers_[kind], date,
             partyName(pick(500)), {{ledger, debit}, {other, -debit}});
    }

    void addDelivery(Id number, QDate date, const Whr& whr, int percent)
    {
        const auto bagsOf = [&](const Line& line) { return line.bags * percent / 100; };
        const auto rentOf = [&](const Line& line) {
            return 4.5_d * bagsOf(line) * (whr.date.daysTo(date) / 30 + 1);
        };
        const Decimal rent = rentOf(whr.lines[0]) + rentOf(whr.lines[1]);
        const Columns link{{"EXIT_ID", number},
                           {"ALL_TRANSECTION", whr.transaction},
                           {"EXIT_NUMBER", number},
                           {"RECEIPT_NO", whr.number}};
        insert("GOODS_EXIT", link + Columns{{"PARTY_ID", whr.party},
                                            {"EXIT_DATE", date},
                                            {"DEPOSITOR", partyName(whr.party)},
                                            {"HANDOVERTO", "SELF"},
                                            {"GROSS_VALUE", rent},
                                            {"RENT_TOTAL", rent},
                                            {"TRUCK_NO4", "NEW"}});
        for (const Line& line : whr.lines)
            insert("GOODS_EXIT_DETAIL",
                   link + lineColumns(line, bagsOf(line), whr.date, date) +
                       Columns{{"RENT_RATE", 4.5_d}, {"DISCOUNT", 0}, {"VALUE", rentOf(line)}});
    }

    // A transfer, a lien with its loan and a recovery, and a fumigation.
    void addRareBusiness(const Whr& whr)
    {
        const Id key = whr.number / 20, stack = pick(godownCount * stacksEach);
        const Line& line = whr.lines[0];
        const QString number = QString::number(key);
        insert("WHR_STACKS", {{"DEPOSIT_ID", whr.number},
                              {"DETAIL_ID", line.key},
                              {"PARTY_ID", whr.party},
                              {"ALL_TRANSECTION", whr.transaction},
                              {"GODOWN_ID", godownOf(stack)},
                              {"STACK_ID", stack},
                              {"SHIFT_DATE", whr.date},
                              {"RECIEPT_NO", whr.number},
                              {"VOUCHER_NO", key},
                              {"VOUCHER_NO_TXT", QString("SH-" + number)},
                              {"VOUCHER_DATE", whr.date},
                              {"SHIFT_REASON", "REPAIRS"},
                              {"SHIFT_CHARGE", 150},
                              {"GODOWN_ID_FROM", godownOf(line.stack)},
                              {"STACK_ID_FROM", line.stack}});
        insert("WHR_LEAN", {{"DEPOSIT_ID", whr.number},
                            {"PARTY_ID", whr.party},
                            {"RECEIPT_NO", whr.number},
                            {"BNO", firstBank},
                            {"LEAN_MARK", "LOCK"},
                            {"LEAN_DATE", whr.date}});
        db_.update("GOODS_DEPOSIT",
                   {{"LEAN_MARK", "LOCK"}, {"BANK_NAME", "CITY BANK"}, {"LEAN_DATE", whr.date}}, "DEPOSIT_ID",
                   whr.number);
        const Decimal value = valueOf(line, line.bags) + valueOf(whr.lines[1], whr.lines[1].bags);
        const Decimal loan = (value * 0.75_d).rounded(0, Rounding::HalfUp);
        const QString loanNumber = QString("%1-%2-%3-%4")
                                       .arg(whr.number)
                                       .arg(dateText(whr.date, "ddMMyyyy"))
                                       .arg(whr.transaction)
                                       .arg(key);
        insert("LOAN_DETAILS", {{"LOAN_ID", key},
                                {"PARTY_ID", whr.party},
                                {"ALL_TRANSECTION", whr.transaction},
                                {"RECEIPT_NO", whr.number},
                                {"RECEIPT_VALUE", value},
                                {"BALANCE_PER", 75},
                                {"LOAN_NO", loanNumber},
                                {"LOAN_DATE", whr.date},
                                {"LOAN_AMT", loan},
                                {"PROCESSING_FEE", 0},
                                {"BANK_TAX", 0},
                                {"LOAN_BY_BANK", loan},
                                {"LOAN_TO_PARTY", loan},
                                {"REPAYMENT_DATE", whr.date.addDays(89)},
                                {"DUE_DAYS", 90},
                                {"REPAYMENT_AMT", (loan * 1.03_d).rounded(0, Rounding::HalfUp)}});
        insert("LOAN_RECOVERY", {{"LOAN_ID", key},
                                 {"PARTY_ID", whr.party},
                                 {"RECOVERY_NO", QString(loanNumber + '-' + number)},
                                 {"RECOVERY_DATE", whr.date.addDays(30)},
                                 {"INSTALLMENT", 2000},
                                 {"INT_AMT", 20},
                                 {"PENALTIES", 0}});
        const Columns slip{{"GATE_PASS_ID", key},
                           {"SLIP_NO", key},
                           {"GATE_PASS_CODE", QString("FP-" + number)},
                           {"PARTY_ID", whr.party}};
        insert("GATE_PASS", slip + Columns{{"GATE_PASS_DATE", whr.date}, {"GP_TOTAL", 125}, {"GP_NET", 125}});
        insert("GATE_PASS_DETAIL", slip + Columns{{"MEDICINE_ID", 1},
                                                  {"GODOWN_ID", godownOf(line.stack)},
                                                  {"STACK_ID", line.stack},
                                                  {"ISSUED", 10},
                                                  {"RATE", 12.5_d},
                                                  {"VAT_PER", 0},
                                                  {"AMOUNT", 125}});
    }

    Database& db_;
    int whrs_;
    Period years_;
    std::mt19937 random_{2010};
    std::map<std::string, Statement> statements_;
    std::map<Id, Id> groupOf_;
    std::map<VoucherKind, Id> voucherNumbers_;
    Id transactions_ = 0;
};

} // namespace

Period tenYears(Database& db)
{
    const Record year = readSetup(db, "FYR_OPENING, FYR_CLOSING");
    return {year[0].date().addYears(-9), year[1].date()};
}

void generateBook(Database& db, int whrs)
{
    Transaction transaction{db};
    Generator{db, whrs}.run();
    transaction.commit();
}

} // namespace zovrek
