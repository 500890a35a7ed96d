#pragma once

#include "common/context.h"
#include "db/database.h"

namespace zovrek {

// The accounts that the program addresses by number.
inline constexpr Id cashLedger = 1;
inline constexpr Id purchaseLedger = 10;
inline constexpr Id cashGroup = 5;

inline const Message selectBankOrCash{"Select Bank/Cash!!!", "Can't be Blank", Icon::Exclamation};

enum class Side { Debit, Credit };

enum class VoucherKind { Payment, Receipt, Journal, Contra, DepositCharges, PartyCharges, Purchase };

struct VoucherKindInfo {
    int typeId;    // VOUCHER_TYPE_ID
    int voucherId; // VOUCHER_ID
    const char* prefix;
    const char* text; // NARRATION2
    // The side of the lines; one balancing row takes the other. Without it each line names its own side.
    std::optional<Side> lineSide;
    // What the vouchers entered by hand carry in SANCTIONED_BY. The others carry the audit stamp instead.
    const char* sanctionedBy;
};

const VoucherKindInfo& infoOf(VoucherKind kind);

// The journal's amounts have two decimals.
inline Decimal journalAmount(Decimal amount)
{
    return amount.rounded(2, Rounding::HalfAwayFromZero);
}

struct PostingLine {
    Id ledger = 0;
    Decimal amount;
    Side side = Side::Debit; // counts only in journal and contra vouchers
    std::optional<Id> subId; // the ledger, unless given
};

// One voucher, as it goes into the journal.
struct Posting {
    VoucherKind kind;
    std::optional<Id> transaction; // a purchase has none
    Decimal number;
    QDate date;
    std::vector<PostingLine> lines;

    // The account of the balancing row, for the kinds that have one: cash, a bank, the purchase account.
    Id account = 0;
    std::optional<Id> accountSubId;

    QString partyName;
    QString chequeNo;
    QString narration;
    // BANK_CASH. Payments and receipts leave it out: their rows say it by their own ledger's group.
    std::optional<QString> mode;
    // VENDER_VOUCHER_NO, when it is not the voucher's own number.
    std::optional<QString> reference;
};

// The general journal, TRANSECTION_MASTER. Everything that is booked goes through here, within the
// transaction of the document that it belongs to.
class Journal {
public:
    explicit Journal(Context& context) : context_(context), db_(context.db) {}

    // Writes one row for each line and then the balancing row, which is their sum. Payments, receipts and
    // charges leave out their lines of 0; charges without any line write nothing. Throws when a voucher does
    // not balance, or an amount is negative (but for a purchase) or too large.
    void post(const Posting& posting);

    // A voucher is known by its transaction number together with its kind, never by a number alone.
    void remove(Id transaction, VoucherKind kind);
    void removePurchase(Id purchase);

    // The next number of a payment, receipt, journal or contra voucher.
    Decimal nextNumber(VoucherKind kind);

    // The register of business transactions, ALL_TRANS. Returns the new number.
    Id registerTransaction(const QString& kindText);
    void unregisterTransaction(Id transaction);

    // A voucher's lines, without the balancing row, as the layout `voucherSlipLayout` prints them.
    Rows slipRows(Id transaction, VoucherKind kind);

private:
    void writeRow(const Posting& posting, const PostingLine& line);

    Context& context_;
    Database& db_;
};

inline const QString voucherSlipLayout = "rptPaymentVoucher.rpt";

} // namespace zovrek
