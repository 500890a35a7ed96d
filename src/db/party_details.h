#pragma once

#include "common/error.h"
#include "db/database.h"

namespace zovrek {

namespace messages {

inline const Message noSuchParty{"No such Party..."};
inline const Message pleaseSelectAParty{"Please Select a Party..."};

} // namespace messages

// What tells a party from its namesakes, each on one line.
struct PartyDetails {
    QString father;
    QString address;
};

inline PartyDetails partyDetails(Database& db, Id party)
{
    const Record row = db.one("SELECT FATHER_NAME, ADDRESS1 FROM PARTY_MASTER WHERE PARTY_ID = ?", party);
    return {row[0].text().simplified(), row[1].text().simplified()};
}

} // namespace zovrek
