#pragma once
// Menu resources: the MENU and MENUEX templates a module's resource script gives, read into
// items (popups holding theirs); loading one builds a new menu that the caller owns.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/menus/Menu.h"

namespace platform::ui {

struct MenuTemplateItem {
    std::wstring text;
    UINT id = 0;
    // MF_SEPARATOR, MF_GRAYED, MF_CHECKED ...; a popup when `popup` holds items.
    UINT flags = MF_STRING;
    std::vector<MenuTemplateItem> popup;
};

struct MenuTemplate {
    bool extended = false;  // MENUEX rather than MENU
    std::vector<MenuTemplateItem> items;
};

// Throws ResourceFormatError on a cut-off or malformed template.
MenuTemplate ReadMenuTemplate(std::string_view data);

}  // namespace platform::ui

// Null when the module has no menu of that name (an integer id by MAKEINTRESOURCEW).
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name);
