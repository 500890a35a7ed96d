#pragma once

#include "support/window_test.h"

namespace zovrek {

// The small warehouse, with suppliers 11 AGRO CHEM and 12 BHARAT PESTICIDES and medicines 1 ALUMINIUM
// PHOSPHIDE (rate 12.5, VAT 4, 2.5 TAB to the BOX), 2 BROMIDE (rate 200) and 3 BROMIDE GAS (no rate).
class MedicineTest : public WindowTest {
protected:
    MedicineTest()
    {
        addMasters();
        for (const char* name : {"AGRO CHEM", "BHARAT PESTICIDES"}) {
            const Id ledger = addLedger(name, 22);
            db.insert("VENDOR_MASTER",
                      {{"VENDOR_ID", ledger}, {"VENDOR_CODE", ledger}, {"VENDOR_NAME", name}});
        }
        db.runScript(R"(
            INSERT INTO ITEM_UNIT (UNIT_ID, MEDICINE_CODE) VALUES (1, 'BOX'), (2, 'TAB');
            INSERT INTO MEDICINE_MASTER (MEDICINE_ID, MEDICINE_NAME, MEDICINE_RATE, MEDICINE_UNIT, UNIT_ID,
                                         ISSUE_UNIT_ID, MEASUREMENT, VAT_PER)
                VALUES (1, 'ALUMINIUM PHOSPHIDE', 12.5, 'TABLET', 1, 2, 2.5, 4);
            INSERT INTO MEDICINE_MASTER (MEDICINE_ID, MEDICINE_NAME, MEDICINE_RATE, MEDICINE_UNIT)
                VALUES (2, 'BROMIDE', 200, 'LITRE'), (3, 'BROMIDE GAS', NULL, 'KG');
        )");
    }

    // Types the rest of a line, up to the press of its button, and answers whether more lines follow.
    void insert(const QString& keys, bool more)
    {
        prompts.answer("Do you want to add more Items???", more);
        type(keys);
    }

    void deleteLine(const QString& grid, int row)
    {
        auto* lines = get<EntryGrid>(grid);
        active().moveTo(lines);
        lines->moveCursorTo(row, lines->col());
        prompts.answer("Do you want to delete this Entry..", true);
        type("{Del}");
    }
};

} // namespace zovrek
