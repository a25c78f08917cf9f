#pragma once
// Pop-up menus. Nobody clicks on a headless screen: the interaction service answers each
// menu that opens (its answer's button names an item by text, by the text before its tab,
// or by its id) and every menu shown is recorded. An item may open a popup of its own
// (MF_POPUP), which its menu owns and destroys with itself.

#include <string>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Wnd.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

struct KestMenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::wstring text;
    // With MF_POPUP.
    HMENU popup = nullptr;
    // The owner's value kept with the item (MIIM_DATA).
    ULONG_PTR data = 0;
};

inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_DATA = 0x0020;

// The parts of an item named by `fMask` that MIIM_ID and MIIM_DATA cover.
struct MENUITEMINFOW {
    UINT cbSize = sizeof(MENUITEMINFOW);
    UINT fMask = 0;
    UINT wID = 0;
    ULONG_PTR dwItemData = 0;
};
using MENUITEMINFO = MENUITEMINFOW;
using LPMENUITEMINFO = MENUITEMINFOW*;

struct KestMenu {
    std::vector<KestMenuItem> items;
};

HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
int GetMenuItemCount(HMENU menu);
// The item named by its command id (MF_BYCOMMAND) or its position (MF_BYPOSITION) gets the
// new flags, id and text.
BOOL ModifyMenuW(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCWSTR text);
// The item's text, copied as far as the buffer holds it; its length, 0 for no such item.
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int size, UINT flags);
// The item by command id or, with `byPosition`, by position.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// The popup of the item at the position, or null when it opens none.
HMENU GetSubMenu(HMENU menu, int position);
// The item's id; 0xFFFFFFFF for a popup or no such item.
UINT GetMenuItemID(HMENU menu, int position);
// Sets or clears the item's check mark (MF_CHECKED, MF_UNCHECKED, with MF_BYCOMMAND or
// MF_BYPOSITION); the mark it had before, 0xFFFFFFFF for no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
inline constexpr UINT MF_ENABLED = 0x0000;
// Sets the item's MF_GRAYED and MF_DISABLED as `enable` has them (with MF_BYCOMMAND or
// MF_BYPOSITION): a disabled item that is not greyed looks enabled but cannot be chosen. The
// two flags it had before, -1 for no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// The item's flags (MF_CHECKED, MF_GRAYED, MF_POPUP, ...); 0xFFFFFFFF for no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Shows the menu at a screen point. The chosen item's id is returned with TPM_RETURNCMD,
// else posted to `owner` as WM_COMMAND; 0 when nothing was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

namespace platform::ui {

struct ShownMenu {
    std::vector<KestMenuItem> items;
    POINT at;
    UINT flags = 0;
    HWND owner = nullptr;
    UINT chosen = 0;
};

std::vector<ShownMenu> ShownMenus();
void ClearShownMenus();

// Whether a caption a script gives names the item of that text: the whole text, or the part
// before its accelerator ("Open\tCtrl+O" is named "Open").
bool CaptionNames(const std::wstring& caption, const std::wstring& itemText);

}  // namespace platform::ui

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu();

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    // A wrapper of a menu this object does not own, kept until the menu is destroyed.
    static CMenu* FromHandle(HMENU menu);

    BOOL CreatePopupMenu();
    // The menu resource of that id along the resource chain (MenuResource.h).
    BOOL LoadMenu(UINT id);
    BOOL DestroyMenu();
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    CString GetMenuString(UINT item, UINT flags) const;
    UINT GetMenuItemCount() const;
    CMenu* GetSubMenu(int position) const;
    UINT GetMenuItemID(int position) const;
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT GetMenuState(UINT item, UINT flags) const;
    BOOL GetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE) const;
    BOOL SetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE);
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
};
