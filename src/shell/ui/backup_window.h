#pragma once

#include "forms/form.h"

namespace zovrek {

// The backup that is made on leaving the program. It makes the folder if need be, and speaks only of failure.
void AutoBackup(UiContext& context);

class BackupWindow : public Form {
public:
    explicit BackupWindow(UiContext& context);

private:
    void backup();
    void recovery();
};

} // namespace zovrek
