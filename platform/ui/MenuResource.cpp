/*
 * Keeps menu templates by module and id and builds live menus from them. DefineMenu fills the
 * store, LoadMenuW copies a template out and has Build turn it into menu handles, and
 * CMenu::LoadMenu tries the modules in resource search order.
 */
#include "platform/ui/MenuResource.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/Resources.h"

namespace {

struct Store {
    std::mutex mutex;
    std::map<std::pair<HINSTANCE, UINT>, platform::ui::MenuTemplate> menus;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Works depth first: a popup is filled completely before it is attached to its parent. Until then
// no menu refers to it, so on failure it is destroyed here.
bool Build(HMENU menu, const std::vector<platform::ui::MenuTemplateItem>& items) {
    for (const platform::ui::MenuTemplateItem& item : items) {
        if (item.popup.empty()) {
            if (!AppendMenuW(menu, item.flags, item.id, item.text.c_str())) return false;
            continue;
        }
        HMENU popup = CreatePopupMenu();
        if (!Build(popup, item.popup) ||
            !AppendMenuW(menu, item.flags | MF_POPUP, 0, item.text.c_str())) {
            DestroyMenu(popup);
            return false;
        }
        // AppendMenuW has just added the item at the end, so the last one is the popup's entry.
        menu->items.back().popup = popup;
    }
    return true;
}

}  // namespace

namespace platform::ui {

void DefineMenu(HINSTANCE module, UINT id, MenuTemplate menu) {
    std::lock_guard lock(TheStore().mutex);
    TheStore().menus[{module, id}] = std::move(menu);
}

}  // namespace platform::ui

HMENU LoadMenuW(HINSTANCE module, LPCWSTR name) {
    const auto number = reinterpret_cast<std::uintptr_t>(name);
    // Only integer ids from 1 to 0xFFFF are looked up; a pointer to a real string lies above that
    // range and gives null.
    if (module == nullptr || number == 0 || number > 0xFFFF) return nullptr;
    platform::ui::MenuTemplate found;
    {
        std::lock_guard lock(TheStore().mutex);
        const auto it = TheStore().menus.find({module, static_cast<UINT>(number)});
        if (it == TheStore().menus.end()) return nullptr;
        // Copied so that the menu is built without the lock, and a DefineMenu meanwhile cannot
        // change the template being read.
        found = it->second;
    }
    HMENU menu = CreatePopupMenu();
    if (!Build(menu, found.items)) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

BOOL CMenu::LoadMenu(UINT id) {
    DestroyMenu();
    // The first module that has the id wins. The old menu is already gone, so when none has it the
    // object is left empty.
    for (HMODULE module : platform::ResourceSearchOrder()) {
        m_hMenu = LoadMenuW(module, MAKEINTRESOURCEW(id));
        if (m_hMenu != nullptr) return TRUE;
    }
    return FALSE;
}
