#pragma once

#include "common/context.h"
#include "db/database.h"

namespace zovrek {

// The columns that say on which workstation a row was written.
inline Columns stampColumns(const Stamp& stamp)
{
    return {{"MB_NO", stamp.StampBoardSerial},     {"HDD_SNO", stamp.StampDiskSerial},
            {"L_IP_ADD", stamp.StampLocalIp},      {"L_HOST", stamp.StampLocalHost},
            {"L_PORT", stamp.StampLocalPort},      {"R_H_IP", stamp.StampRemoteIp},
            {"RECORD_INFO", stamp.StampRecordInfo}};
}

} // namespace zovrek
