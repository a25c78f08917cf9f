#pragma once
// Menu resources: a module's menus are templates it defines under an id, as its dialog
// templates are; loading one builds a new menu (popups included) that the caller owns.

#include <string>
#include <vector>

#include "platform/ui/Menu.h"

namespace platform::ui {

struct MenuTemplateItem {
    std::wstring text;
    UINT id = 0;
    // MF_SEPARATOR, MF_GRAYED, MF_CHECKED ...; a popup is made when `popup` holds items.
    UINT flags = MF_STRING;
    std::vector<MenuTemplateItem> popup;
};

struct MenuTemplate {
    std::vector<MenuTemplateItem> items;
};

// Gives the module a menu (replacing one of the same id).
void DefineMenu(HINSTANCE module, UINT id, MenuTemplate menu);

}  // namespace platform::ui

// Null when the module has no menu of that name (an integer id by MAKEINTRESOURCEW).
HMENU LoadMenuW(HINSTANCE module, LPCWSTR name);
