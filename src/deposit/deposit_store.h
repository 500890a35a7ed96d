#pragma once

#include "deposit/deposit.h"

namespace zovrek {

// The deposits of one kind. A deposit is known by its transaction number, ALL_TRANSECTION.
class DepositStore {
public:
    DepositStore(Context& context, DepositKind kind)
        : context_(context), db_(context.db), journal_(context), kind_(std::move(kind))
    {
    }

    const DepositKind& kind() const { return kind_; }

    Decimal nextNumber();
    // By a deposit of any kind.
    bool numberUsed(Decimal number);
    bool hologramUsed(const QString& hologram);

    // The default storage period, in months.
    int MinMonths();
    Decimal itemRate(Id item);

    Deposit load(Id transaction);
    // Stores a new deposit, or rewrites that one, which keeps its number and its lien, and may not be dated
    // after its first delivery. Returns its key.
    Id save(std::optional<Id> transaction, const Deposit& deposit);
    void remove(Id transaction);

    // One row for each goods line, as the layout `whrLayout` prints them.
    Rows whrRows(Id transaction);

private:
    // What ties a deposit's rows together.
    struct Keys {
        Id deposit = 0;
        Id transaction = 0;
        Decimal number;

        Columns columns() const;
    };

    Record storedHeader(Id transaction, const std::string& columns);
    std::vector<GoodsLine> loadLines(Id transaction);
    Charges loadCharges(Id transaction);

    Keys insertHeader(const Deposit& deposit);
    Keys rewriteHeader(Id transaction, const Deposit& deposit);
    Columns headerColumns(const Deposit& deposit);
    QString stackKey(const std::vector<GoodsLine>& lines);
    bool undercutsDeliveries(Id transaction, const std::vector<GoodsLine>& lines);
    void writeLine(const Keys& keys, const GoodsLine& line);
    void writeCharges(const Keys& keys, const Deposit& deposit);

    Context& context_;
    Database& db_;
    Journal journal_;
    DepositKind kind_;
};

inline const QString whrLayout = "rptWHR.rpt";

} // namespace zovrek
