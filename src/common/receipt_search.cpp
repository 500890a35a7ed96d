#include "common/receipt_search.h"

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

} // namespace zovrek
