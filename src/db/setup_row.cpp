#include "db/setup_row.h"

#include "common/dates.h"

namespace zovrek {

Record readSetup(Database& db, const std::string& columns)
{
    std::optional<Record> setup = db.first("SELECT " + columns + " FROM ZOVREK_SETUP");
    if (!setup)
        throw Error("The database holds no setup row.");
    return *setup;
}

void readRunSettings(Context& context)
{
    const Record setup =
        readSetup(context.db, "FYR_FROM, FYR_TO, FYR_OPENING, FYR_CLOSING, F_START, WHR_REMARK1");
    context.financialYearText = setup["FYR_FROM"].text() + " - " + setup["FYR_TO"].text();
    context.FyrOpening = setup["FYR_OPENING"].date();
    context.FyrClosing = setup["FYR_CLOSING"].date();
    context.FStart = setup["F_START"].textOr("YES");
    context.DefaultWhrRemark = setup["WHR_REMARK1"].text();
}

clsFirm clsFirm::getFirm(Database& db)
{
    const Record setup =
        readSetup(db, "AUTHORITY, AUTHORITY1, ADDRESS1, ADDRESS2, TELEPHONE_NO1, "
                      "TELEPHONE_NO2, CITY, REGISTRATION_NO, LICENCE_NO, LICENCE_DATE, RENT_RS");
    const auto text = [&](const char* column) { return setup[column].textOr(" "); };
    const QDate licenceDate = setup["LICENCE_DATE"].date();
    return {.MyFirmName = text("AUTHORITY"),
            .MyFirmNameHindi = text("AUTHORITY1"),
            .MyFirmAddress1 = text("ADDRESS1"),
            .MyFirmAddress2 = text("ADDRESS2"),
            .MyFirmPhone1 = text("TELEPHONE_NO1"),
            .MyFirmPhone2 = text("TELEPHONE_NO2"),
            .MyFirmCity = text("CITY"),
            .MyFirmLicence = text("LICENCE_NO"),
            .MyFirmRegistration = text("REGISTRATION_NO"),
            .MyFirmLicenceDate = licenceDate.isValid() ? dateText(licenceDate, shortDateFormat) : " ",
            .MyRent = text("RENT_RS")};
}

} // namespace zovrek
