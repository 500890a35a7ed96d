#pragma once

#include "common/error.h"
#include "platform/platform.h"

namespace zovrek {

enum class LogFile {
    None,
    General,  // ZOVREKerr.txt
    Vouchers, // Stkrr.txt
    Catch,    // Catcherr.txt
};

// Appends the error to a log in the data folder. A log that cannot be written is passed over.
void ErrorLog(const Platform& platform, LogFile log, const Error& error, const QString& windowCaption = {});

} // namespace zovrek
