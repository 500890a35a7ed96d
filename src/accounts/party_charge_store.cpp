#include "accounts/party_charge_store.h"

#include "common/words.h"

namespace zovrek {

ListEntries PartyChargeStore::entries(std::optional<Id> party)
{
    Query query{"SELECT ALL_TRANSECTION, V_NO FROM PARTY_CHARGES"};
    if (party)
        query.add("WHERE PARTY_ID = ?", *party);
    return db_.entries(query.add("ORDER BY V_NO DESC"));
}

PartyCharges PartyChargeStore::load(Id transaction)
{
    const Record row = db_.one("SELECT * FROM PARTY_CHARGES WHERE ALL_TRANSECTION = ?", transaction);
    Charges charges{.lines = chargeLines(db_.rows(
                        "SELECT L.LEDGER_ID, H.LEDGER_NAME, L.PARTY_AMOUNT FROM PARTY_CHARGES_DETAIL L"
                        " JOIN LEDGER_MASTER H ON H.LEDGER_ID = L.LEDGER_ID"
                        " WHERE L.ALL_TRANSECTION = ? ORDER BY H.LEDGER_NAME, L.PARTY_CH_DETAIL_ID",
                        transaction)),
                    .mode = row["PAYMENT_MODE"].text().isEmpty() ? "CASH" : row["PAYMENT_MODE"].text(),
                    .chequeNo = row["DD_CH_NO"].text(),
                    .chequeDate = row["DD_CH_DATE"].date()};
    charges.bank = chargeAccounts.entry(db_, charges.byBank() ? row["LEDGER_ID"].integer() : cashLedger);
    return {row["PARTY_CHARGE_DATE"].date(), lookups::parties.entry(db_, row["PARTY_ID"].integer()), charges};
}

Id PartyChargeStore::save(std::optional<Id> transaction, const PartyCharges& entry)
{
    if (entry.party.id == 0 || entry.charges.mode.isEmpty())
        throw Refusal(messages::choiceIsMust);
    if (entry.charges.lacksBank())
        throw Refusal(selectBankOrCash);

    Transaction whole{db_};
    const Id key = transaction ? *transaction : addHeader();
    const Record header =
        db_.one("SELECT PARTY_CHARGE_ID, V_NO FROM PARTY_CHARGES WHERE ALL_TRANSECTION = ?", key);
    const Columns dateAndParty{{"PARTY_CHARGE_DATE", entry.date}, {"PARTY_ID", entry.party.id}};
    db_.update("PARTY_CHARGES", dateAndParty + totalAndPayment(entry.charges), "ALL_TRANSECTION", key);

    db_.run("DELETE FROM PARTY_CHARGES_DETAIL WHERE ALL_TRANSECTION = ?", key);
    for (const Charge& line : entry.charges.lines)
        db_.insert("PARTY_CHARGES_DETAIL",
                   dateAndParty + Columns{{"PARTY_CH_DETAIL_ID",
                                           db_.nextKey("PARTY_CHARGES_DETAIL", "PARTY_CH_DETAIL_ID")},
                                          {"PARTY_CHARGE_ID", header["PARTY_CHARGE_ID"]},
                                          {"ALL_TRANSECTION", key},
                                          {"V_NO", header["V_NO"]},
                                          {"LEDGER_ID", line.head.id},
                                          {"PARTY_AMOUNT", line.booked()}});

    journal_.remove(key, VoucherKind::PartyCharges);
    postCharges(context_,
                {VoucherKind::PartyCharges, key, header["V_NO"].decimal(), entry.date, entry.party.id, " "},
                entry.charges);
    whole.commit();
    return key;
}

// Gives a new entry its numbers.
Id PartyChargeStore::addHeader()
{
    const VoucherKindInfo& kind = infoOf(VoucherKind::PartyCharges);
    const Id transaction = journal_.registerTransaction(kind.text);
    const Id number = db_.nextKey("PARTY_CHARGES", "V_NO");
    db_.insert("PARTY_CHARGES", {{"PARTY_CHARGE_ID", db_.nextKey("PARTY_CHARGES", "PARTY_CHARGE_ID")},
                                 {"ALL_TRANSECTION", transaction},
                                 {"V_NO", number},
                                 {"V_NO_TXT", QString(kind.prefix + QString::number(number))}});
    return transaction;
}

Columns PartyChargeStore::totalAndPayment(const Charges& charges)
{
    const bool byBank = charges.byBank();
    const ListEntry bank = byBank ? chargeAccounts.entry(db_, charges.bank->id) : ListEntry{};
    return {{"GROSS", charges.total()},
            {"GROSS_WORDS", AmountInWords(charges.total())},
            {"PAYMENT_MODE", charges.mode},
            {"DD_CH_NO", byBank ? charges.chequeNo : ""},
            {"DD_CH_DATE", byBank ? charges.chequeDate : QDate{}},
            {"LEDGER_ID", bank.id},
            {"BANK_NAME", bank.text}};
}

// Takes the entry's journal rows with it: its numbers may be given again.
void PartyChargeStore::remove(Id transaction)
{
    Transaction whole{db_};
    if (db_.run("DELETE FROM PARTY_CHARGES WHERE ALL_TRANSECTION = ?", transaction) == 0)
        throw Error("The entry is no longer in the books.");
    journal_.remove(transaction, VoucherKind::PartyCharges);
    journal_.unregisterTransaction(transaction);
    whole.commit();
}

} // namespace zovrek
