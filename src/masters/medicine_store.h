#pragma once

#include "common/context.h"
#include "masters/master_store.h"

namespace zovrek {

// A medicine keeps its unit's name beside the unit's key, for the printed documents.
class MedicineStore : public MasterStore {
public:
    explicit MedicineStore(Context& context) : MasterStore(context.db, lookups::medicines) {}

private:
    void complete(Id key, const Row& saved) override
    {
        update(key, {{"MEDICINE_UNIT", lookups::units.entry(db_, saved["UNIT_ID"].integer()).text}});
    }
};

} // namespace zovrek
