#pragma once

#include "accounts/voucher.h"

namespace zovrek {

// A ledger as it stands now, with all its postings of every date.
struct LedgerBalance {
    QString name;
    Decimal debitLessCredit;
};

// The saved vouchers of one of the four kinds that are entered by hand. A voucher's key is its transaction
// number.
class VoucherStore {
public:
    VoucherStore(Context& context, VoucherKind kind) : db_(context.db), journal_(context), kind_(kind) {}

    // The ledgers that a line may name; with a prefix, those whose name begins with it.
    ListEntries ledgers(const QString& prefix = {});
    ListEntries cashAndBankAccounts();
    // Nothing when the ledger is gone.
    std::optional<LedgerBalance> balanceOf(Id ledger);
    // Refuses while the books lack the ledgers that a voucher of this kind needs.
    void requireLedgers();
    // Refuses a journal or contra voucher whose sides differ.
    void requireTally(const std::vector<PostingLine>& lines) const;

    // By their bare numbers, the highest first.
    ListEntries list();
    Voucher load(Id key);
    // All its journal rows in the order written, the balancing row too.
    std::vector<PostingLine> postedRows(Id key);
    Rows slipRows(Id key) { return journal_.slipRows(key, kind_); }

    // As a new voucher, or in place of the one with that key, whose numbers it keeps. Returns the key.
    Id save(std::optional<Id> key, const Voucher& voucher);
    void remove(Id key) { journal_.remove(key, kind_); }

private:
    Query rowsQuery(const std::string& columns, Id key) const;

    Database& db_;
    Journal journal_;
    VoucherKind kind_;
};

} // namespace zovrek
