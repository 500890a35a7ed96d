#pragma once

#include "common/context.h"
#include "masters/master_store.h"

namespace zovrek {

// The depositors. Their names and codes may repeat: the two tests are only there for a warning.
class PartyStore : public MasterStore {
public:
    explicit PartyStore(Context& context) : MasterStore(context.db, lookups::parties) {}

    Id nextCode();
    bool hasCode(Decimal code);
    bool hasName(const QString& name);

private:
    void complete(Id key, const Row& saved) override;
};

} // namespace zovrek
