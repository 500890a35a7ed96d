#include "stockreports/work_table.h"

namespace zovrek {

namespace {

// A master table in memory, which spares the goods lines their joins. The query selects the key first.
class Master {
public:
    Master(Database& db, const char* sql) : rows_(db.rows(sql))
    {
        for (int index = 0; const Row row : rows_)
            indexByKey_[row[0].integer()] = index++;
    }

    // Null when there is no such record.
    Field operator()(Id key, int column) const
    {
        const auto found = indexByKey_.find(key);
        return found == indexByKey_.end() ? Field{} : rows_[found->second][column];
    }

private:
    Rows rows_;
    std::unordered_map<Id, int> indexByKey_;
};

// Takes one row's values, column by column. The first row's names make the statement, so that each name
// stands beside its value.
class RowWriter {
public:
    RowWriter(Database& db, std::string table) : db_(db), table_(std::move(table)) {}

    void put(const char* column, const auto& value)
    {
        if (insert_)
            insert_->set(next_++, value);
        else
            firstRow_.emplace_back(column, value);
    }

    void endRow()
    {
        if (!insert_)
            insert_ = db_.prepare(insertion(table_, firstRow_));
        insert_->run();
        next_ = 0;
    }

private:
    Database& db_;
    std::string table_;
    Columns firstRow_;
    std::optional<Statement> insert_;
    int next_ = 0;
};

Value unlessEmpty(const QString& text)
{
    return text.isEmpty() ? Value{} : Value{text};
}

Value unlessZero(Decimal number)
{
    return number.isZero() ? Value{} : Value{number};
}

class MovementWriter : RowWriter {
public:
    MovementWriter(Database& db, const std::string& table)
        : RowWriter(db, table), stacks_(db, "SELECT STACK_ID, STACK_NAME, GODOWN_NAME "
                                            "FROM STACK_MASTER JOIN GODOWN_MASTER USING (GODOWN_ID)"),
          items_(db, "SELECT ITEM_ID, ITEM_NAME FROM ITEM_MASTER"),
          grades_(db, "SELECT GRADE_ID, IFNULL(NULLIF(TRIM(GRADE_CODE), ''), GRADE_NAME) FROM GRADE_MASTER"),
          parties_(db, R"(SELECT PARTY_ID, PARTY_NAME, CAST(IFNULL(PARTY_CODE, ' ') AS TEXT), "GROUP"
                          FROM PARTY_MASTER)")
    {
    }

    void write(const Movement& row, const std::vector<WorkColumns>& extras)
    {
        put("ALL_TRANSECTION", Field{row.lot.whr});
        put("RECIEPT_NO", row.receiptNo);
        put("DEPOSIT_DATE", row.depositDate);
        put("STACK_NAME", stacks_(row.lot.stack, 1));
        put("GODOWN_NAME", stacks_(row.lot.stack, 2));
        put("BLOCK", row.block);
        put("ITEM_NAME", items_(row.lot.item, 1));
        put("PARTY_NAME", parties_(row.party, 1));
        put("PARTY_CODE", parties_(row.party, 2));
        putGoods(row.openingIn, "OPENING_IN", "OPENING_WEIGHT_IN", "OPENING_RATE_IN", "OPENING_VALUE_IN");
        putGoods(row.openingOut, "OPENING_OUT", "OPENING_WEIGHT_OUT", "OPENING_RATE_OUT",
                 "OPENING_VALUE_OUT");
        putGoods(row.in, "NOOFBAGS_IN", "TOTALWEIGHT_IN", "RATE_IN", "TOTALVALUE_IN");
        putGoods(row.out, "NOOFBAGS_OUT", "TOTALWEIGHT_OUT", "RATE_OUT", "TOTALVALUE_OUT");
        for (const WorkColumns columns : extras)
            putExtra(row, columns);
        endRow();
    }

private:
    void putGoods(const Goods& goods, const char* bags, const char* weight, const char* rate,
                  const char* value)
    {
        put(bags, goods.bags);
        put(weight, goods.weight);
        put(rate, goods.rate);
        put(value, goods.value);
    }

    void putParticulars(const Movement& row)
    {
        const Encumbrance encumbrance = row.encumbrance ? *row.encumbrance : Encumbrance{};
        put("DEPOSITOR", row.depositor);
        put("GRADE", grades_(row.lot.grade, 1));
        put("BANK_NAME", unlessEmpty(encumbrance.bank));
        put("LEAN_DATE", encumbrance.lienDate);
        put("RELEASE_ORDER_NO", unlessEmpty(encumbrance.releaseOrder));
        put("TRANSFERRED_TO", unlessEmpty(encumbrance.transferredTo));
        put("TRANSFER_DATE", encumbrance.transferDate);
    }

    void putExtra(const Movement& row, WorkColumns columns)
    {
        switch (columns) {
        case WorkColumns::LastDelivery:
            put("DELIVERY_NO", row.deliveryDate.isValid() ? Value{row.deliveryNo} : Value{});
            return put("DELIVERY_DATE", row.deliveryDate);
        case WorkColumns::PeriodDeliveries:
            put("DELIVERY_NO", unlessEmpty(row.deliveryNumbers));
            put("DELIVERY_DATE", row.deliveredInPeriod() ? row.deliveryDate : QDate{});
            return put("RENT", row.rent);
        case WorkColumns::ItemId:
            return put("ITEM_ID", row.lot.item);
        case WorkColumns::PartyGroup:
            return put("GROUP", parties_(row.party, 3));
        case WorkColumns::Particulars:
            return putParticulars(row);
        case WorkColumns::Charges:
            put("WH_CHARGES", unlessZero(row.warehouseCharges));
            put("MISC_CHARGES", unlessZero(row.miscCharges));
            return put("PAYMENT_DATE", row.paymentDate);
        case WorkColumns::Closing:
            put("DELIVERY_NO", row.closingBags());
            put("WH_CHARGES", row.closingWeight());
            return put("MISC_CHARGES", row.closingWeightAtRate());
        }
    }

    Master stacks_;
    Master items_;
    Master grades_;
    Master parties_;
};

} // namespace

void refillWorkTable(Database& db, const std::string& table, const std::vector<WorkColumns>& extras,
                     const std::deque<Movement>& movements, const BuildProgress& progress)
{
    BuildStep step{progress, calculatingOpenings, std::ssize(movements)};
    Transaction transaction{db};
    db.run("DELETE FROM " + table);
    MovementWriter writer{db, table};
    for (const Movement& movement : movements) {
        writer.write(movement, extras);
        step.advance();
    }
    transaction.commit();
}

} // namespace zovrek
