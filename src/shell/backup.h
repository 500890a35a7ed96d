#pragma once

#include "common/context.h"

namespace zovrek {

// Copies the database file into the backup folder, which must exist, under the date and time, and reads every
// page of the copy. A file with a backup's name is always a whole backup; a damaged one is kept, and throws.
void backUp(Context& context);

// Puts a backup in the place of the database, once a copy of it has proved sound. Otherwise throws, and the
// database stays as it was, and open.
void recover(Context& context, const QString& backup);

} // namespace zovrek
