#pragma once

#include "accounts/journal.h"
#include "masters/master_store.h"

// The chart of accounts, and the two masters whose every record is also an account.
namespace zovrek {

// A group takes its side and type from its parent whenever it is saved.
class GroupStore : public MasterStore {
public:
    explicit GroupStore(Context& context) : MasterStore(context.db, lookups::accountGroups) {}

    // In the order in which they were added.
    ListEntries list() override;
    // Refuses the delivered groups, which the program addresses by number.
    void requireChangeable(Id key) override;

private:
    void complete(Id key, const Row& saved) override;
};

// The cash account can be neither changed nor deleted, and the purchase account cannot be deleted.
class LedgerStore : public MasterStore {
public:
    explicit LedgerStore(Context& context) : MasterStore(context.db, lookups::ledgers) {}

    static bool isFixed(Id ledger) { return ledger == cashLedger; }
    void remove(Id key) override;

private:
    void requireChangeable(Id key) override;
};

// A bank's key is that of its ledger account. The account outlives the bank.
class BankStore : public MasterStore {
public:
    explicit BankStore(Context& context) : MasterStore(context.db, lookups::banks) {}

private:
    Id create() override;
    void complete(Id key, const Row& saved) override;
};

// A supplier's key and code are the key of its ledger account. The account outlives the supplier.
class SupplierStore : public MasterStore {
public:
    inline static const NamedTable types{"SUPPLIER_GROUP", "GROUP_ID", "GROUP_NAME"};

    explicit SupplierStore(Context& context);

    // Each entry's text is the code.
    ListEntries listByCode();
    Id nextCode();

private:
    Id create() override;
    void complete(Id key, const Row& saved) override;

    Journal journal_;
};

} // namespace zovrek
