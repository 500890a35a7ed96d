#include "fumigation/medicines.h"

namespace zovrek {

std::optional<Medicine> findMedicine(Database& db, Id medicine)
{
    const std::optional<Record> found =
        db.first("SELECT M.*, BOUGHT.MEDICINE_CODE || IFNULL(' (1) = ' || ISSUED.MEDICINE_CODE, '') AS UNITS"
                 " FROM MEDICINE_MASTER M LEFT JOIN ITEM_UNIT BOUGHT ON BOUGHT.UNIT_ID = M.UNIT_ID"
                 " LEFT JOIN ITEM_UNIT ISSUED ON ISSUED.UNIT_ID = M.ISSUE_UNIT_ID WHERE M.MEDICINE_ID = ?",
                 medicine);
    if (!found)
        return std::nullopt;
    const Record& row = *found;
    return Medicine{.entry = {medicine, row["MEDICINE_NAME"].text()},
                    .code = row["MEDICINE_CODE"].text(),
                    .rate = row["MEDICINE_RATE"].decimal(),
                    .vat = row["VAT_PER"].decimal(),
                    .measurement = row["MEASUREMENT"].decimal(),
                    .units = row["UNITS"].text()};
}

MedicineLine readMedicineLine(const Row& row, std::string_view quantityColumn)
{
    return {.medicine = {row["MEDICINE_ID"].integer(), row["MEDICINE_NAME"].text()},
            .quantity = row[quantityColumn].decimal(),
            .rate = row["RATE"].decimal(),
            .vat = row["VAT_PER"].decimal()};
}

} // namespace zovrek
