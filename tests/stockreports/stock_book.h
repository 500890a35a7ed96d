#pragma once

#include "support/book.h"

namespace zovrek {

inline const Period may{{2010, 5, 1}, {2010, 5, 31}};

// WHR 1 (10/Apr, RAM LAL) has WHEAT in two stacks and WHR 2 (05/May, SHYAM TRADERS) GRAM in one. One delivery
// falls in April and four in May.
template <typename Base>
class StockBook : public Base {
protected:
    StockBook()
    {
        this->addMasters();
        this->addDeposit(1, 1, {2010, 4, 10}, {{1, 1, 100, 50, 1000}, {1, 2, 60, 30, 1000}});
        this->addDeposit(2, 2, {2010, 5, 5}, {{2, 1, 40, 20, 2000}});
        this->addDelivery(1, 1, {2010, 4, 20}, {{1, 1, 20, 10, 1000, 50}});
        this->addDelivery(2, 1, {2010, 5, 10}, {{1, 2, 30, 15, 1000, 75.1_d}});
        this->addDelivery(3, 1, {2010, 5, 20}, {{1, 1, 10, 5, 1000, 50}});
        this->addDelivery(4, 1, {2010, 5, 25}, {{1, 2, 10, 5, 1000, 50.2_d}});
        this->addDelivery(5, 2, {2010, 5, 31}, {{2, 1, 10, 5, 2000, 30}});
    }

    void addCharge(Id whr, Decimal amount, std::optional<Id> type = {})
    {
        const Record deposit = this->db.one("SELECT * FROM GOODS_DEPOSIT WHERE RECIEPT_NO = ?", whr);
        this->db.insert("GOODS_DEPOSIT_CHARGES", {{"DEPOSIT_ID", deposit["DEPOSIT_ID"]},
                                                  {"ALL_TRANSECTION", deposit["ALL_TRANSECTION"]},
                                                  {"CHARGE_DATE", deposit["DEPOSIT_DATE"]},
                                                  {"AMOUNT", amount},
                                                  {"CHARGE_TYPE_ID", type}});
    }

    // WHR 1 bears 120.50 of untyped and warehouse charges, 15 of others, and a lien.
    void addChargesAndLien()
    {
        this->db.runScript(
            "INSERT INTO CHARGE_DETAILS VALUES (1, 'Stacking', 'WH CHARGES'), (2, 'Stamp', 'MISC CHARGES');"
            "UPDATE GOODS_DEPOSIT SET BANK_NAME = 'GRAMIN BANK', LEAN_DATE = '2010-05-28' "
            "WHERE RECIEPT_NO = 1");
        addCharge(1, 100);
        addCharge(1, 15, 2);
        addCharge(1, 20.5_d, 1);
    }

    // The next build fails after it has emptied ITEMWISE and written a row.
    void breakWorkTable()
    {
        this->db.runScript(
            "CREATE TRIGGER BROKEN BEFORE INSERT ON ITEMWISE WHEN (SELECT COUNT(*) FROM ITEMWISE) = 1 "
            "BEGIN SELECT RAISE(FAIL, 'disk trouble'); END");
    }
};

// WHR 1 (10/Apr, RAM LAL) holds WHEAT at 1000 in S1 on two lines alike, of 70/35 and 30/15. Two deliveries
// of 50/25 (20/Apr) and 30/15 (10/May), written a line for each, as the delivery window proposes them, leave
// 0/0 and 20/10 on them.
template <typename Base>
class TwinBook : public Base {
protected:
    TwinBook()
    {
        this->addMasters();
        this->addDeposit(1, 1, {2010, 4, 10}, {{1, 1, 70, 35, 1000}, {1, 1, 30, 15, 1000}});
        this->addDelivery(1, 1, {2010, 4, 20}, {{1, 1, 50, 25, 1000, 40}, {1, 1, 0, 0, 1000, 0}});
        this->addDelivery(2, 1, {2010, 5, 10}, {{1, 1, 20, 10, 1000, 20}, {1, 1, 10, 5, 1000, 10}});
    }

    // One that holds all, one that holds the second delivery, one that begins after both.
    const std::vector<Period> periods{{{2010, 4, 1}, {2010, 5, 31}}, may, {{2010, 6, 1}, {2010, 6, 18}}};
};

} // namespace zovrek
