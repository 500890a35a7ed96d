#include "accounts/charges.h"

#include "common/text.h"

namespace zovrek {

Decimal Charge::booked() const
{
    if (amount < 0)
        throw Error("A charge cannot be negative.");
    return journalAmount(amount);
}

Decimal Charges::total() const
{
    Decimal sum;
    for (const Charge& line : lines)
        sum += line.booked();
    return sum;
}

std::optional<Id> Charges::account() const
{
    if (mode == "CASH")
        return cashLedger;
    return byBank() && bank ? std::optional{bank->id} : std::nullopt;
}

std::vector<Charge> chargeLines(const Rows& rows)
{
    std::vector<Charge> lines;
    for (const Row row : rows)
        lines.push_back({{row[0].integer(), row[1].text()}, row[2].decimal()});
    return lines;
}

void postCharges(Context& context, const ChargeVoucher& voucher, const Charges& charges)
{
    const std::optional<Id> account = charges.account();
    if (!account)
        return;
    Posting posting{.kind = voucher.kind,
                    .transaction = voucher.transaction,
                    .number = voucher.number,
                    .date = voucher.date,
                    .account = *account,
                    .accountSubId = voucher.party,
                    .partyName = trimBlanks(lookups::parties.entry(context.db, voucher.party).text),
                    .chequeNo = charges.chequeNo,
                    .narration = voucher.narration,
                    .mode = charges.mode};
    for (const Charge& line : charges.lines)
        posting.lines.push_back({.ledger = line.head.id,
                                 .amount = line.booked(),
                                 .subId = voucher.linesNameParty ? voucher.party : line.head.id});
    Journal{context}.post(posting);
}

} // namespace zovrek
