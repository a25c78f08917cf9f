/*
 * Implements pop-up menus whose choice comes from the interaction service's queued answers instead
 * of a user. Handles are pointers to KestMenu objects, and a shared set of live handles lets the
 * functions turn down one that was destroyed. TrackPopupMenu checks the menu and its owner, takes
 * an answer through Choose, records the menu as shown, and then returns the command or posts it to
 * the owner. CMenu owns one handle and passes its calls on to these functions.
 */
#include "platform/ui/Menu.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <mutex>
#include <set>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/Input.h"

namespace {

struct Menus {
    // Guards the two containers below, not the items inside a menu.
    std::mutex mutex;
    std::set<HMENU> live;
    std::vector<platform::ui::ShownMenu> shown;
};

Menus& AllMenus() {
    static Menus menus;
    return menus;
}

// Looks the pointer up without following it, so a destroyed handle may be asked about. It takes
// the mutex itself, and a caller already holding that mutex would deadlock.
bool IsLive(HMENU menu) {
    std::lock_guard lock(AllMenus().mutex);
    return AllMenus().live.count(menu) != 0;
}

bool Names(const KestMenuItem& item, const std::wstring& answer) {
    // The text matches with or without its shortcut: an item "Copy\tCtrl+C" answers to "Copy" as
    // well. Without a tab, find gives npos and substr keeps the whole text.
    if (answer == item.text || answer == item.text.substr(0, item.text.find(L'\t'))) return true;
    // Otherwise an answer made only of digits is compared with the command id. The empty and digit
    // tests must come first, because stoul throws on text that has no number.
    return !answer.empty() && answer.find_first_not_of(L"0123456789") == std::wstring::npos &&
           std::stoul(answer) == item.id;
}

UINT Choose(const KestMenu& menu) {
    const auto answer = platform::Interaction::instance().TakeDialogAnswer(L"menu");
    // No queued answer, or one without a button, counts as closing the menu without a choice.
    if (!answer || answer->button.empty()) return 0;
    for (const KestMenuItem& item : menu.items)
        if ((item.flags & MF_SEPARATOR) == 0 && Names(item, answer->button)) {
            // The first matching item decides: if it is disabled the search stops and the answer
            // is reported as a fault, even if a later item would match.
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
    {
        std::lock_guard lock(AllMenus().mutex);
        // Whoever removes the handle from the set gets to delete the menu, so a second call
        // returns FALSE and does not delete twice.
        if (AllMenus().live.erase(menu) == 0) return FALSE;
    }
    delete menu;
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    if (!IsLive(menu)) return FALSE;
    menu->items.push_back({flags, static_cast<UINT>(id), text != nullptr ? text : L""});
    return TRUE;
}

namespace {

// Finds an item by position or by command id, in this menu only and not in its popups. An id
// search passes over separators and takes the first match. The pointer leads into the menu's
// vector, so appending an item can invalidate it.
KestMenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags) {
    if (!IsLive(menu)) return nullptr;
    if ((flags & MF_BYPOSITION) != 0)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    for (KestMenuItem& each : menu->items)
        if (each.id == item && (each.flags & MF_SEPARATOR) == 0) return &each;
    return nullptr;
}

}  // namespace

BOOL ModifyMenuW(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCWSTR text) {
    // The flags serve twice: MF_BYPOSITION says how to find the item and is stripped before the
    // rest are stored with it.
    KestMenuItem* found = FindMenuItem(menu, item, flags);
    if (found == nullptr) return FALSE;
    *found = {flags & ~MF_BYPOSITION, static_cast<UINT>(id), text != nullptr ? text : L""};
    return TRUE;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int size, UINT flags) {
    const KestMenuItem* found = FindMenuItem(menu, item, flags);
    if (found == nullptr) return 0;
    if (text != nullptr && size > 0) {
        // The copy is cut to fit, but the full length is returned: "Delete" into a size of 4
        // writes "Del" and returns 6.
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
    // Chosen before the lock is taken, so the mutex is not held while the interaction service is
    // called.
    const UINT chosen = Choose(*menu);
    {
        std::lock_guard lock(AllMenus().mutex);
        // Keeps a copy of the items, so the record outlives the menu. A menu closed without a
        // choice is recorded too, with 0.
        AllMenus().shown.push_back({menu->items, POINT{x, y}, flags, owner, chosen});
    }
    // With TPM_RETURNCMD the caller gets the id and no message is sent. Otherwise the owner gets
    // WM_COMMAND through its queue, after this call, and the result only says whether something
    // was chosen.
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

}  // namespace platform::ui

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::CreatePopupMenu() {
    // Releases a menu held from before, which would otherwise be lost when the handle is
    // overwritten.
    DestroyMenu();
    m_hMenu = ::CreatePopupMenu();
    return m_hMenu != nullptr;
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) return FALSE;
    const BOOL destroyed = ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    return destroyed;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCWSTR text) {
    return AppendMenuW(m_hMenu, flags, id, text);
}

UINT CMenu::GetMenuItemCount() const {
    const int count = ::GetMenuItemCount(m_hMenu);
    // A dead or null menu gives -1 as an unsigned value, the largest UINT, so a loop up to the
    // count must test for it first.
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
    // Reads the item directly, so the text is not cut to a buffer's size; an item not found gives
    // an empty string.
    const KestMenuItem* found = FindMenuItem(m_hMenu, item, flags);
    return found != nullptr ? CString(found->text) : CString();
}
