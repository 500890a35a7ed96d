#include "db/receipt_search.h"

#include <QRegularExpression>

namespace zovrek {

Rows findReceipts(Database& db, const QString& whrState, const QString& whrNew, const QString& typed)
{
    Query query{"SELECT D.ALL_TRANSECTION, D.RECIEPT_NO, P.PARTY_NAME"
                " FROM GOODS_DEPOSIT D JOIN PARTY_MASTER P ON P.PARTY_ID = D.PARTY_ID"
                " WHERE D.WHR_STATE = ? AND D.WHR_NEW = ?",
                whrState, whrNew};
    if (!typed.isEmpty())
        query.add(R"(AND (D.RECIEPT_NO LIKE ? ESCAPE '\' OR P.PARTY_NAME LIKE ? ESCAPE '\'))",
                  likePrefix(typed), likePrefix(typed));
    return db.rows(query.add("ORDER BY D.RECIEPT_NO DESC"));
}

std::optional<Decimal> typedReceiptNumber(const QString& text)
{
    static const QRegularExpression number{R"(^\s*\d{1,15}(\.\d*)?\s*$)"};
    return number.match(text).hasMatch() ? std::optional{Decimal::read(text)} : std::nullopt;
}

} // namespace zovrek
