#include "platform/ui/menus/Menu.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/windows/Input.h"

namespace {

struct Menus {
    std::mutex mutex;
    std::set<HMENU> live;
    std::vector<platform::ui::ShownMenu> shown;
    // The wrappers CMenu::FromHandle gave out, until their menus go; a wrapper never
    // destroys its menu.
    struct Release {
        void operator()(CMenu* wrapper) const {
            wrapper->m_hMenu = nullptr;
            delete wrapper;
        }
    };
    std::map<HMENU, std::unique_ptr<CMenu, Release>> wrappers;
};

Menus& AllMenus() {
    static Menus menus;
    return menus;
}

bool IsLive(HMENU menu) {
    std::lock_guard lock(AllMenus().mutex);
    return AllMenus().live.count(menu) != 0;
}

bool Names(const KestMenuItem& item, const std::wstring& answer) {
    if (platform::ui::CaptionNames(answer, item.text)) return true;
    return !answer.empty() && answer.find_first_not_of(L"0123456789") == std::wstring::npos &&
           std::stoul(answer) == item.id;
}

UINT Choose(const KestMenu& menu) {
    const auto answer = platform::Interaction::instance().TakeDialogAnswer(L"menu");
    if (!answer || answer->button.empty()) return 0;
    for (const KestMenuItem& item : menu.items)
        if ((item.flags & MF_SEPARATOR) == 0 && Names(item, answer->button)) {
            if ((item.flags & (MF_GRAYED | MF_DISABLED)) != 0) break;
            return item.id;
        }
    platform::Interaction::instance().ReportAnswerFault(L"the menu has no enabled item \"" +
                                                        answer->button + L"\"");
    return 0;
}

}  // namespace

HMENU CreatePopupMenu() {
    auto* menu = new KestMenu;
    std::lock_guard lock(AllMenus().mutex);
    AllMenus().live.insert(menu);
    return menu;
}

BOOL DestroyMenu(HMENU menu) {
    std::unique_ptr<CMenu, Menus::Release> wrapper;
    {
        std::lock_guard lock(AllMenus().mutex);
        if (AllMenus().live.erase(menu) == 0) return FALSE;
        if (const auto found = AllMenus().wrappers.find(menu); found != AllMenus().wrappers.end()) {
            wrapper = std::move(found->second);
            AllMenus().wrappers.erase(found);
        }
    }
    for (const KestMenuItem& item : menu->items)
        if (item.popup != nullptr) DestroyMenu(item.popup);
    delete menu;
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    if (!IsLive(menu)) return FALSE;
    menu->items.push_back({flags, static_cast<UINT>(id), text != nullptr ? text : L""});
    return TRUE;
}

namespace {

KestMenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags) {
    if (!IsLive(menu)) return nullptr;
    if ((flags & MF_BYPOSITION) != 0)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    // By command the popups are searched too, as Win32 does.
    for (KestMenuItem& each : menu->items) {
        if (each.popup != nullptr) {
            if (KestMenuItem* inside = FindMenuItem(each.popup, item, flags)) return inside;
        } else if (each.id == item && (each.flags & MF_SEPARATOR) == 0) {
            return &each;
        }
    }
    return nullptr;
}

}  // namespace

BOOL ModifyMenuW(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCWSTR text) {
    KestMenuItem* found = FindMenuItem(menu, item, flags);
    if (found == nullptr) return FALSE;
    *found = {flags & ~MF_BYPOSITION, static_cast<UINT>(id), text != nullptr ? text : L"",
              found->popup, found->data};
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (position < 0) return nullptr;
    const KestMenuItem* found = FindMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return found != nullptr ? found->popup : nullptr;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const KestMenuItem* found =
        position < 0 ? nullptr : FindMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return found == nullptr || found->popup != nullptr ? 0xFFFFFFFF : found->id;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    KestMenuItem* found = FindMenuItem(menu, item, check);
    if (found == nullptr) return 0xFFFFFFFF;
    const DWORD before = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return before;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    KestMenuItem* found = FindMenuItem(menu, item, enable);
    if (found == nullptr) return -1;
    constexpr UINT state = MF_GRAYED | MF_DISABLED;
    const BOOL before = static_cast<BOOL>(found->flags & state);
    found->flags = (found->flags & ~state) | (enable & state);
    return before;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const KestMenuItem* found = FindMenuItem(menu, item, flags);
    return found != nullptr ? found->flags : 0xFFFFFFFF;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
    const KestMenuItem* found = FindMenuItem(menu, item, byPosition ? MF_BYPOSITION : 0);
    if (found == nullptr || info == nullptr) return FALSE;
    if ((info->fMask & MIIM_ID) != 0) info->wID = found->id;
    if ((info->fMask & MIIM_DATA) != 0) info->dwItemData = found->data;
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    KestMenuItem* found = FindMenuItem(menu, item, byPosition ? MF_BYPOSITION : 0);
    if (found == nullptr || info == nullptr) return FALSE;
    if ((info->fMask & MIIM_ID) != 0) found->id = info->wID;
    if ((info->fMask & MIIM_DATA) != 0) found->data = info->dwItemData;
    return TRUE;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int size, UINT flags) {
    const KestMenuItem* found = FindMenuItem(menu, item, flags);
    if (found == nullptr) return 0;
    if (text != nullptr && size > 0) {
        const size_t count = std::min(found->text.size(), static_cast<size_t>(size - 1));
        std::wmemcpy(text, found->text.c_str(), count);
        text[count] = 0;
    }
    return static_cast<int>(found->text.size());
}

int GetMenuItemCount(HMENU menu) {
    return IsLive(menu) ? static_cast<int>(menu->items.size()) : -1;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsLive(menu) || !IsWindow(owner)) return FALSE;
    const UINT chosen = Choose(*menu);
    {
        std::lock_guard lock(AllMenus().mutex);
        AllMenus().shown.push_back({menu->items, POINT{x, y}, flags, owner, chosen});
    }
    if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(chosen);
    if (chosen != 0) PostMessageW(owner, WM_COMMAND, chosen, 0);
    return chosen != 0;
}

namespace platform::ui {

std::vector<ShownMenu> ShownMenus() {
    std::lock_guard lock(AllMenus().mutex);
    return AllMenus().shown;
}

void ClearShownMenus() {
    std::lock_guard lock(AllMenus().mutex);
    AllMenus().shown.clear();
}

bool CaptionNames(const std::wstring& caption, const std::wstring& itemText) {
    return caption == itemText || caption == itemText.substr(0, itemText.find(L'\t'));
}

}  // namespace platform::ui

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!IsLive(menu)) return nullptr;
    std::lock_guard lock(AllMenus().mutex);
    auto& wrapper = AllMenus().wrappers[menu];
    if (!wrapper) {
        wrapper.reset(new CMenu);
        wrapper->m_hMenu = menu;
    }
    return wrapper.get();
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, enable));
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    return ::GetMenuState(m_hMenu, item, flags);
}

BOOL CMenu::GetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition) const {
    return ::GetMenuItemInfoW(m_hMenu, item, byPosition, info);
}

BOOL CMenu::SetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition) {
    return ::SetMenuItemInfoW(m_hMenu, item, byPosition, info);
}

BOOL CMenu::CreatePopupMenu() {
    DestroyMenu();
    m_hMenu = ::CreatePopupMenu();
    return m_hMenu != nullptr;
}

// The handle is let go of first: a wrapper FromHandle made is deleted with its menu.
BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) return FALSE;
    return ::DestroyMenu(std::exchange(m_hMenu, nullptr));
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCWSTR text) {
    return AppendMenuW(m_hMenu, flags, id, text);
}

UINT CMenu::GetMenuItemCount() const {
    const int count = ::GetMenuItemCount(m_hMenu);
    return count < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(count);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr,
                            rect);
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR id, LPCWSTR text) {
    return ModifyMenuW(m_hMenu, item, flags, id, text);
}

CString CMenu::GetMenuString(UINT item, UINT flags) const {
    const KestMenuItem* found = FindMenuItem(m_hMenu, item, flags);
    return found != nullptr ? CString(found->text) : CString();
}
