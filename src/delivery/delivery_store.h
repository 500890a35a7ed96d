#pragma once

#include "common/context.h"
#include "db/database.h"
#include "delivery/delivery.h"
#include "delivery/rent.h"

namespace zovrek {

namespace messages {

inline const Message whrNotFound{"WHR Number not found...", "????????", Icon::Critical};
inline const Message whrUnderLien{"WHR is LEAN MARKED...", "????????", Icon::Critical};
inline const Message duplicateExitNumber = duplicate("Exit Number");
inline const Message deliveryBeforeDeposit{"Delivery Date is before the Deposit Date...", "Error Occured",
                                           Icon::Critical};

} // namespace messages

// Deliveries against WHRs. They post nothing and change no row of the WHR: its balance is always worked out
// from them.
class DeliveryStore {
public:
    // Reads the rent rules, which then hold for as long as it lives.
    explicit DeliveryStore(Context& context);

    // A delivery, under the next number, of all that is left of a WHR. Refuses a temporary deposit and a
    // WHR under lien.
    Delivery propose(Decimal whr, QDate date) const;
    Delivery load(Id key) const;
    bool numberIsTaken(Decimal number) const;
    // On the bags or on the weight, as the party's record says now. Nothing when the line lacks a date.
    std::optional<Decimal> rentOf(const DeliveryLine& line, Id party) const;

    // With a key it rewrites that delivery, which keeps its number and its WHR. Refuses a date before the
    // WHR's deposit.
    Id save(std::optional<Id> key, Delivery delivery);
    void remove(Id key);

private:
    Record deliverableWhr(Decimal whr) const;
    std::vector<DeliveryLine> linesInStore(Id transaction, QDate date) const;
    Decimal nextNumber() const;
    Id insertHeader(const Delivery& delivery);
    void writeLines(Id key, const std::vector<DeliveryLine>& lines);

    Context& context_;
    Database& db_;
    RentRules rules_;
};

} // namespace zovrek
