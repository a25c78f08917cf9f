#pragma once
// The common controls a property sheet and its pages use: the tab control with its tab
// texts, the progress bar (with its marquee), MFC's link button, and the start-up calls
// that register the control classes (the layer's classes are always there).

#include <string>

#include "platform/base/strings/CString.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/controls/ProgressCtrl.h"

struct INITCOMMONCONTROLSEX {
    DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
    DWORD dwICC = 0;
};
inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

// What a system library's "DllGetVersion" export tells of itself; the caller sets cbSize.
// The common controls ("comctl32.dll") are those of version 6.0.
struct DLLVERSIONINFO {
    DWORD cbSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformID = 0;
};
inline constexpr DWORD DLLVER_PLATFORM_NT = 0x00000002;
using DLLGETVERSIONPROC = HRESULT (*)(DLLVERSIONINFO* info);
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
// Lets the dialogs hold ActiveX controls; none is used here.
void AfxEnableControlContainer();

inline constexpr const wchar_t* WC_TABCONTROL = L"SysTabControl32";
inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETITEMW = TCM_FIRST + 60;
inline constexpr UINT TCM_SETITEMW = TCM_FIRST + 61;
inline constexpr UINT TCM_INSERTITEMW = TCM_FIRST + 62;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
inline constexpr UINT TCIF_TEXT = 0x0001;
// A click on another tab asks the parent first (a nonzero answer keeps the tab), then tells
// it of the change; TCM_SETCURSEL tells nobody.
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
inline constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);

struct TCITEMW {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};
using TCITEM = TCITEMW;

class CTabCtrl : public CWnd {
public:
    int GetItemCount() const;
    LONG InsertItem(int index, LPCWSTR text);
    BOOL DeleteAllItems();
    BOOL SetItem(int index, TCITEMW* item);
    BOOL GetItem(int index, TCITEMW* item) const;
    CString GetItemText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    BOOL GetItemRect(int index, LPRECT rect) const;
    // The part of a window rectangle that lies below the tabs (larger: the reverse).
    void AdjustRect(BOOL larger, LPRECT rect) const;
};

namespace platform::ui {

// Selects the tab as a click does: the parent is asked and told; false when it keeps the
// current tab or the index is no tab's.
bool SelectTabAsUser(HWND tab, int index);

}  // namespace platform::ui

// A button that shows a web address's text and opens the address when clicked.
class CMFCLinkCtrl : public CMFCButton {
public:
    void SetURL(LPCWSTR address) { m_address = address != nullptr ? address : L""; }
    const CString& GetURL() const { return m_address; }
    // Fits the button to its text: 6 pixels a character and 13 high, as the dialog font is.
    void SizeToContent(BOOL vertical = FALSE, BOOL horizontal = FALSE);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CString m_address;
};
