#pragma once

#include "accounts/voucher_store.h"
#include "deposit/deposit_store.h"
#include "finance/lien_store.h"
#include "fumigation/fumigation_store.h"

#include <random>

namespace zovrek {

// Enters, edits and deletes every kind of document at random, through the stores, and slips now and then.
// What he does follows from his seed and the books alone. He needs BookTest::addMasters() and openAccounts().
class Clerk {
public:
    struct Outcome {
        std::string operation; // "loan: edit"
        bool refused = false;
    };

    Clerk(Context& context, unsigned seed);
    Clerk(const Clerk&) = delete;

    // One save or delete. Any failure but a refusal is thrown.
    Outcome work();

    // The accounts and the medicine that he never changes, so that none of his lists runs empty.
    static void openAccounts(Context& context);

private:
    static constexpr int all = std::numeric_limits<int>::max();

    using Key = std::optional<Id>;

    struct Kind {
        std::string name;
        // Selects the keys that can be edited and deleted. A kind without it is only ever entered.
        std::string keys;
        std::function<void(Key)> save;
        std::function<void(Id)> remove;
    };

    template <typename Store>
    void addMaster(const std::string& name, const std::string& keys, std::function<Columns()> columns);
    void addMasters();
    void addGoods();
    void addAccounts();
    void addMedicines();

    void saveDeposit(const DepositKind& kind, Key key);
    void saveDelivery(Key key);
    void saveTransfer();
    void saveLien(LienAction action);
    void saveLoan(Key key);
    void saveRecovery(Key key);
    void saveVoucher(VoucherKind kind, Key key);
    void savePurchase(Key key);
    void saveGeneralFumigation(Key key);
    void savePartyFumigation(Key key);

    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool slips() { return below(6) == 0; }
    // Above 0 and up to `most`.
    Decimal figure(int most, int decimals);
    // Of the financial year, and not before that one.
    QDate day(QDate earliest = {});
    QString name() { return "NAME " + QString::number(below(1'000'000)); }
    // One of so many of the highest keys that the query selects; 0 when there is none.
    Id anyKey(const Query& keys, int latest = all);
    ListEntry any(const NamedTable& table);
    ListEntry anyOrSlip(const NamedTable& table) { return slips() ? ListEntry{} : any(table); }
    GoodsLine goodsLine(QDate from);
    Charges charges();
    MedicineLine medicineLine();

    Context& context_;
    Database& db_;
    std::mt19937 random_;
    std::vector<Kind> kinds_;
};

} // namespace zovrek
