#pragma once

#include "accounts/charges.h"
#include "deposit/deposit_kind.h"

namespace zovrek {

// A save goes by the ids of the item, the grade and the stack; their names are for showing.
struct GoodsLine {
    ListEntry item;
    ListEntry grade;
    ListEntry stack;
    Decimal bags;
    Decimal weight;
    Decimal rate;
    Decimal moisture;
    QString block;
    Period storage;
    QString remark;
    // As it was stored; a save works it out anew.
    Decimal value;
};

struct DepositHeader {
    Decimal number;
    QDate date;
    ListEntry party;
    QString hologram;
    QString mark;
    QString depositor;
    QString handoverTo;
    QString owner;
    QString truck;
    Decimal advance;
    // As it was stored; a save works it out anew.
    Decimal grossValue;
};

struct Deposit {
    DepositHeader header;
    std::vector<GoodsLine> lines;
    Charges charges;
    // A picture file's bytes. Saving an edit without any keeps the stored picture.
    QByteArray signature;
};

// Rate times weight, in whole rupees.
Decimal lineValue(const DepositKind& kind, Decimal rate, Decimal weight);

// That many months from the first day, both ends included.
Period storagePeriod(QDate from, int months);

// Why a line cannot be stored.
enum class LineFault { NoItem, NoGrade, NoStack, NoFromDate, NoToDate };

std::optional<LineFault> faultOf(const GoodsLine& line);
Message messageOf(LineFault fault);

// Charges that were paid by bank need the account; a deposit without charges needs none.
inline bool lacksAccount(const Charges& charges)
{
    return !charges.lines.empty() && charges.lacksBank();
}

namespace messages {

inline const Message noDepositor{"You have not selected any Depositor...", "Invalid Selection",
                                 Icon::Critical};
inline const Message noReceiptNumber = pleaseEnter("Receipt No.");
inline const Message duplicateReceiptNumber = duplicate("Receipt Number");
inline const Message depositAfterDelivery{"Deposit Date is after the first Delivery Date...", "Error Occured",
                                          Icon::Critical};

} // namespace messages

} // namespace zovrek
