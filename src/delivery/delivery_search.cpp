#include "delivery/delivery_search.h"

namespace zovrek {

namespace {

// LIKE would spell out every number in the book. Those that begin with 12 lie in 12 to 13, 120 to 130 and so
// on, where an index finds them.
void narrowToRanges(Query& query, const std::string& column, const QString& typed)
{
    constexpr std::int64_t beyondAnyNumber = 1'000'000'000'000'000;
    const std::int64_t whole = typed.section('.', 0, 0).left(15).toLongLong();
    const std::string range = column + " BETWEEN ? AND ?";
    query.add("AND (" + range, whole, whole + 1);
    for (std::int64_t width = 10; whole > 0 && whole < beyondAnyNumber / width; width *= 10)
        query.add("OR " + range, whole * width, (whole + 1) * width);
    query.add(")");
}

} // namespace

Rows findDeliveries(Database& db, DeliverySearchBy by, const QString& typed)
{
    Query query{"SELECT E.EXIT_ID, E.EXIT_NUMBER, E.RECEIPT_NO, P.PARTY_NAME FROM"};
    const bool byParty = by == DeliverySearchBy::Party;
    const std::string column = byParty                       ? "P.PARTY_NAME"
                               : by == DeliverySearchBy::Whr ? "E.RECEIPT_NO"
                                                             : "E.EXIT_NUMBER";
    // CROSS JOIN fixes which table is searched first.
    query.add(byParty && !typed.isEmpty() ? "PARTY_MASTER P CROSS JOIN GOODS_EXIT E"
                                          : "GOODS_EXIT E CROSS JOIN PARTY_MASTER P");
    query.add("WHERE P.PARTY_ID = E.PARTY_ID");
    if (by != DeliverySearchBy::Nothing)
        query.add("AND +" + column + " IS NOT NULL");
    if (typed.isEmpty())
        return db.rows(query.add("ORDER BY E.EXIT_NUMBER DESC"));

    query.add("AND " + column + R"( LIKE ? ESCAPE '\')", likePrefix(typed));
    if (!byParty)
        narrowToRanges(query, column, typed);
    // The + makes it sort the matches, instead of walking all deliveries in their order.
    return db.rows(query.add("ORDER BY +E.EXIT_NUMBER DESC"));
}

} // namespace zovrek
