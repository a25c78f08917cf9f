#pragma once
// The session's menus: the menu groups loaded from menu files and the pop-up menus that
// stand on the menu bar. The base group and its menus are there from the start.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/system/Types.h"

namespace platform::acad {

// An item of a pop-up menu: its caption and the macro it types.
struct MenuItem {
    std::wstring name;
    std::wstring macro;
};

struct PopupMenu {
    std::wstring name;
    std::vector<MenuItem> items;
};

struct Toolbar {
    std::wstring name;
    int dockStatus = 0;
    long left = 0;
    long top = 0;
    bool visible = false;
    // The rows of the last Float, 0 before any.
    long floatRows = 0;
};

struct MenuGroup {
    std::wstring name;
    std::wstring fileName;
    bool isBase = false;
    std::vector<std::shared_ptr<PopupMenu>> menus;
    std::vector<std::shared_ptr<Toolbar>> toolbars;
};

class MenuModel {
public:
    MenuModel();

    std::vector<std::shared_ptr<MenuGroup>>& groups() { return m_groups; }
    std::vector<std::shared_ptr<PopupMenu>>& bar() { return m_bar; }

    // Reads a partial menu file and adds its group; a missing or malformed file, or a
    // group of that name already loaded, is refused with the code given.
    HRESULT Load(const std::wstring& path, std::shared_ptr<MenuGroup>& loaded);
    // Takes the group and its menus away; the base group cannot go.
    HRESULT Unload(const std::shared_ptr<MenuGroup>& group);
    bool IsLoaded(const MenuGroup& group) const;

    int BarIndexOf(const PopupMenu& menu) const;

private:
    std::vector<std::shared_ptr<MenuGroup>> m_groups;
    std::vector<std::shared_ptr<PopupMenu>> m_bar;
};

// The session's menus.
MenuModel& SessionMenus();
// Back to the base menu alone (tests start from it).
void ResetSessionMenus();
// The names of the menus on the bar, left to right.
std::vector<std::wstring> MenuBarNames();
// How many automation objects of the menus are alive (each released one is gone).
long LiveMenuObjectCount();

}  // namespace platform::acad
