#include "masters/party_store.h"

namespace zovrek {

namespace {

Decimal wholeCode(Decimal typed)
{
    return typed.rounded(0, Rounding::HalfEven);
}

} // namespace

Id PartyStore::nextCode()
{
    return db_.nextKey("PARTY_MASTER", "PARTY_CODE");
}

bool PartyStore::hasCode(Decimal code)
{
    return db_.exists("SELECT 1 FROM PARTY_MASTER WHERE PARTY_CODE = ?", wholeCode(code));
}

bool PartyStore::hasName(const QString& name)
{
    return db_.exists("SELECT 1 FROM PARTY_MASTER WHERE PARTY_NAME = ?", name);
}

void PartyStore::complete(Id key, const Row& saved)
{
    update(key, {{"PARTY_CODE", wholeCode(saved["PARTY_CODE"].decimal())}, {"ADDRESS2", ""}});
}

} // namespace zovrek
