#include "accounts/voucher_store.h"

#include "common/text.h"
#include "db/lookups.h"

namespace zovrek {

namespace {

// The ledgers whose own group lies directly under one of these.
NamedTable ledgersUnder(const std::string& parentGroups)
{
    NamedTable ledgers = lookups::ledgers;
    ledgers.condition =
        "GROUP_ID IN (SELECT GROUP_ID FROM GROUP_MASTER WHERE UNDER_GROUP_ID IN (" + parentGroups + "))";
    return ledgers;
}

NamedTable cashAndBanks()
{
    return ledgersUnder("1, 5");
}

struct VoucherRules {
    NamedTable offered;
    // A new voucher needs at least so many of these.
    NamedTable needed;
    int leastNeeded;
    const char* ledgersMissing;
    const char* untallied = nullptr;
};

const VoucherRules& rulesOf(VoucherKind kind)
{
    static const std::map<VoucherKind, VoucherRules> rules{
        {VoucherKind::Payment,
         {lookups::ledgers, ledgersUnder("9, 10, 22"), 1, "Please Create Ledger for Payments... "}},
        {VoucherKind::Receipt,
         {lookups::ledgers, ledgersUnder("8, 12, 23"), 1, "Please Create Ledger for Receipt... "}},
        {VoucherKind::Journal,
         {lookups::ledgers, lookups::ledgers, 1, "Please Create Ledgers... ",
          "Please tally Debit and Credit to Save Journal"}},
        {VoucherKind::Contra,
         {cashAndBanks(), cashAndBanks(), 2, "Please Create Ledger for Cash Payments... ",
          "Please tally Debit and Credit to Save Contra Entry"}},
    };
    return rules.at(kind);
}

} // namespace

ListEntries VoucherStore::ledgers(const QString& prefix)
{
    return rulesOf(kind_).offered.entries(db_, prefix);
}

ListEntries VoucherStore::cashAndBankAccounts()
{
    return cashAndBanks().entries(db_);
}

std::optional<LedgerBalance> VoucherStore::balanceOf(Id ledger)
{
    const std::optional<Record> found = db_.first(
        "SELECT L.LEDGER_NAME, L.LEDGER_OPENING, L.LEDGER_OPENING_TYPE = 'Dr', DSUM(T.DEBIT), DSUM(T.CREDIT)"
        " FROM LEDGER_MASTER L LEFT JOIN TRANSECTION_MASTER T ON T.LEDGER_ID = L.LEDGER_ID"
        " WHERE L.LEDGER_ID = ? GROUP BY L.LEDGER_ID",
        ledger);
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    const Decimal opening = row[2].integer() != 0 ? row[1].decimal() : -row[1].decimal();
    return LedgerBalance{row[0].text(), opening + row[3].decimal() - row[4].decimal()};
}

void VoucherStore::requireLedgers()
{
    const VoucherRules& rules = rulesOf(kind_);
    if (std::ssize(rules.needed.entries(db_)) < rules.leastNeeded)
        throw Refusal({rules.ledgersMissing});
}

void VoucherStore::requireTally(const std::vector<PostingLine>& lines) const
{
    if (const char* untallied = rulesOf(kind_).untallied; untallied && totalsOf(lines).shortSide())
        throw Refusal({untallied});
}

ListEntries VoucherStore::list()
{
    return db_.entries("SELECT DISTINCT ALL_TRANSECTION, VOUCHER_NO FROM TRANSECTION_MASTER"
                       " WHERE NARRATION2 = ? ORDER BY VOUCHER_NO DESC, ALL_TRANSECTION DESC",
                       infoOf(kind_).text);
}

Query VoucherStore::rowsQuery(const std::string& columns, Id key) const
{
    return {"SELECT " + columns +
                " FROM TRANSECTION_MASTER WHERE ALL_TRANSECTION = ? AND NARRATION2 = ? ORDER BY TRANS_ID",
            key, infoOf(kind_).text};
}

std::vector<PostingLine> VoucherStore::postedRows(Id key)
{
    std::vector<PostingLine> lines;
    for (const Row row : db_.rows(rowsQuery("LEDGER_ID, DEBIT, CREDIT", key))) {
        const bool debit = row["DEBIT"].decimal() > 0;
        lines.push_back({row["LEDGER_ID"].integer(), row[debit ? "DEBIT" : "CREDIT"].decimal(),
                         debit ? Side::Debit : Side::Credit});
    }
    return lines;
}

Voucher VoucherStore::load(Id key)
{
    const Record first = db_.one(rowsQuery("VOUCHER_DATE, PARTY_NAME, CHEQUE_NO, NARRATION1", key));
    Voucher voucher{.date = first["VOUCHER_DATE"].date(),
                    .lines = postedRows(key),
                    .partyName = first["PARTY_NAME"].text(),
                    .chequeNo = first["CHEQUE_NO"].text(),
                    .narration = first["NARRATION1"].text()};
    if (infoOf(kind_).lineSide) {
        voucher.account = voucher.lines.back().ledger;
        voucher.lines.pop_back();
    }
    return voucher;
}

Id VoucherStore::save(std::optional<Id> key, const Voucher& voucher)
{
    const VoucherKindInfo& kind = infoOf(kind_);
    if (kind.lineSide && voucher.account == 0)
        throw Refusal(selectBankOrCash);
    requireTally(voucher.lines);

    Transaction transaction{db_};
    const Decimal number =
        key ? db_.one(rowsQuery("VOUCHER_NO", *key))[0].decimal() : journal_.nextNumber(kind_);
    if (key)
        remove(*key);
    else
        key = journal_.registerTransaction(kind.text);
    // What a kind has no field for is stored as one blank.
    journal_.post({.kind = kind_,
                   .transaction = key,
                   .number = number,
                   .date = voucher.date,
                   .lines = voucher.lines,
                   .account = voucher.account,
                   .partyName = kind_ == VoucherKind::Contra ? " " : trimBlanks(voucher.partyName),
                   .chequeNo = kind.lineSide ? trimBlanks(voucher.chequeNo) : " ",
                   .narration = trimBlanks(voucher.narration)});
    transaction.commit();
    return *key;
}

} // namespace zovrek
