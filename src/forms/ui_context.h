#pragma once

#include "common/context.h"
#include "forms/prompts.h"
#include "forms/windows.h"

namespace zovrek {

// The context, with what windows need besides.
struct UiContext : Context {
    UiContext(Database& database, Platform& machine, Prompts& user)
        : Context(database, machine), prompts(user)
    {
    }

    Prompts& prompts;
    Windows windows{*this};
};

} // namespace zovrek
