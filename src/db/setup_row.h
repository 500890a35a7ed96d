#pragma once

#include "common/context.h"
#include "db/database.h"

namespace zovrek {

// These columns of the one setup row.
Record readSetup(Database& db, const std::string& columns);

// Fills the context's values that are read from the setup row at start.
void readRunSettings(Context& context);

// The firm as it stands on printed pages. A Null column reads as one blank.
struct clsFirm {
    QString MyFirmName;
    QString MyFirmNameHindi;
    QString MyFirmAddress1;
    QString MyFirmAddress2;
    QString MyFirmPhone1;
    QString MyFirmPhone2;
    QString MyFirmCity;
    QString MyFirmLicence;
    QString MyFirmRegistration;
    QString MyFirmLicenceDate;
    QString MyRent;

    static clsFirm getFirm(Database& db);
};

} // namespace zovrek
