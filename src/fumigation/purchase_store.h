#pragma once

#include "accounts/journal.h"
#include "fumigation/bill.h"

namespace zovrek {

struct PurchaseLine : MedicineLine {
    Decimal free;
    // The quantity and the free quantity in issue units.
    Decimal issue;
    Decimal issueFree;
    QString code; // the medicine's; only shown
};

struct Purchase {
    ListEntry supplier;
    QString invoiceNo;
    QDate invoiceDate;
    QString checkedBy;
    QDate entryDate;
    QString remark;
    Bill bill;
    std::vector<PurchaseLine> lines;
};

namespace messages {

inline const Message noItemsToSave{"No Items To Save"};

} // namespace messages

// Purchases of medicines, with their postings.
class PurchaseStore {
public:
    explicit PurchaseStore(Context& context) : context_(context), db_(context.db), journal_(context) {}

    // STN_ID, PO_NO and STN_NUMBER of the purchases whose number and invoice number begin so. Newest first,
    // unless a number is searched for.
    Rows list(const QString& number = {}, const QString& invoice = {});
    Purchase load(Id key);
    // Stores a new purchase, or replaces the one of that key. The bill's total and net are reckoned from the
    // lines, the net is posted, and each medicine's rate becomes its cost per issue unit.
    Id save(std::optional<Id> key, const Purchase& purchase);
    // Takes the journal rows with it. The medicines keep their rates.
    void remove(Id key);

private:
    void setMedicineRate(const PurchaseLine& line);

    Context& context_;
    Database& db_;
    Journal journal_;
};

} // namespace zovrek
