#include "platform/ui/menus/MenuResource.h"

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/ResourceFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/menus/MenuItemFlags.h"

namespace {

constexpr WORD kPopup = 0x0010;  // MF_POPUP in a MENU item
constexpr WORD kLast = 0x0080;   // the last item of its level
constexpr WORD kExtendedPopup = 0x0001;

using Items = std::vector<platform::ui::MenuTemplateItem>;

// MENU items: flags, an id unless a popup, the text; a separator has neither id nor text.
Items ReadItems(platform::ResourceReader& reader) {
    Items items;
    for (WORD flags = 0; (flags & kLast) == 0;) {
        flags = reader.Word();
        platform::ui::MenuTemplateItem item;
        const bool popup = (flags & kPopup) != 0;
        if (!popup) item.id = reader.Word();
        item.text = reader.Text();
        item.flags = flags & ~(kPopup | kLast);
        if (!popup && item.id == 0 && item.text.empty()) item.flags |= MF_SEPARATOR;
        if (popup) item.popup = ReadItems(reader);
        items.push_back(std::move(item));
    }
    return items;
}

// MENUEX items: type, state, id, whether a popup or the last, the text, DWORD-aligned; a popup
// gives its help id before its items.
Items ReadExtendedItems(platform::ResourceReader& reader) {
    Items items;
    for (WORD info = 0; (info & kLast) == 0;) {
        const DWORD type = reader.Dword();
        const DWORD state = reader.Dword();
        platform::ui::MenuTemplateItem item;
        item.id = reader.Dword();
        info = reader.Word();
        item.text = reader.Text();
        reader.AlignToDword();
        item.flags = ((type & MFT_SEPARATOR) != 0 ? MF_SEPARATOR : MF_STRING) |
                     ((state & MFS_GRAYED) != 0 ? MF_GRAYED : 0) |
                     ((state & MFS_CHECKED) != 0 ? MF_CHECKED : 0);
        if ((info & kExtendedPopup) != 0) {
            reader.Dword();  // help id
            item.popup = ReadExtendedItems(reader);
        }
        items.push_back(std::move(item));
    }
    return items;
}

bool Build(HMENU menu, const Items& items) {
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
        menu->items.back().popup = popup;
    }
    return true;
}

}  // namespace

namespace platform::ui {

MenuTemplate ReadMenuTemplate(std::string_view data) {
    ResourceReader reader(data, "menu template");
    MenuTemplate menu;
    const WORD version = reader.Word();
    const WORD offset = reader.Word();
    if (version > 1) reader.Fail("menu template version " + std::to_string(version));
    menu.extended = version == 1;
    reader.Bytes(offset);
    if (reader.AtEnd()) return menu;
    menu.items = menu.extended ? ReadExtendedItems(reader) : ReadItems(reader);
    return menu;
}

}  // namespace platform::ui

HMENU LoadMenuW(HINSTANCE module, LPCWSTR name) {
    const HRSRC entry = FindResourceW(module, name, RT_MENU);
    if (entry == nullptr) return nullptr;
    const platform::ui::MenuTemplate found = platform::ui::ReadMenuTemplate(entry->data);
    HMENU menu = CreatePopupMenu();
    if (!Build(menu, found.items)) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

BOOL CMenu::LoadMenu(UINT id) {
    DestroyMenu();
    for (HMODULE module : platform::ResourceSearchOrder()) {
        m_hMenu = LoadMenuW(module, MAKEINTRESOURCEW(id));
        if (m_hMenu != nullptr) return TRUE;
    }
    return FALSE;
}
