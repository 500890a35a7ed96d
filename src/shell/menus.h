#pragma once

#include "db/passwords.h"

#include <vector>

namespace zovrek {

// Who sees an item. Hiding an item, and with it its shortcut, is the whole of the user rights.
enum Rights : unsigned {
    Nobody = 0,
    ForSupervisor = 1,
    ForDeposit = 2,
    ForDelivery = 4,
    ForGeneral = 8,
    Everybody = 15,
};

bool allows(unsigned rights, UserKind kind);

// An item of the menu bar or the toolbar. One without a caption is a separator; one that neither opens a
// window nor has items is a command of the main window.
struct MenuItem {
    const char* name;
    const char* caption = nullptr;
    const char* opens = nullptr;
    const char* shortcut = nullptr;
    unsigned rights = Everybody;
    std::vector<MenuItem> items;
    const char* tip = nullptr;
};

const std::vector<MenuItem>& menuBarItems();
const std::vector<MenuItem>& toolbarItems();

} // namespace zovrek
