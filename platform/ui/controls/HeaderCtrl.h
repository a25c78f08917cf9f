#pragma once
// The header control of a report list: items with a width, a format, a text and item data.
// Width changes ask the parent first (HDN_ITEMCHANGING: refuse, or rewrite the width);
// a click on an item and the divider's drag and double click are told to the parent.

#include "platform/ui/windows/Wnd.h"

inline constexpr UINT HDI_WIDTH = 0x0001;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr UINT HDI_LPARAM = 0x0008;

inline constexpr int HDF_LEFT = 0x0000;
inline constexpr int HDF_RIGHT = 0x0001;
inline constexpr int HDF_CENTER = 0x0002;
inline constexpr int HDF_STRING = 0x4000;
inline constexpr int HDF_SORTDOWN = 0x0200;
inline constexpr int HDF_SORTUP = 0x0400;

inline constexpr UINT HDM_FIRST = 0x1200;
inline constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0;
inline constexpr UINT HDM_DELETEITEM = HDM_FIRST + 2;
inline constexpr UINT HDM_INSERTITEM = HDM_FIRST + 10;
inline constexpr UINT HDM_GETITEM = HDM_FIRST + 11;
inline constexpr UINT HDM_SETITEM = HDM_FIRST + 12;
inline constexpr UINT HDM_GETITEMRECT = HDM_FIRST + 7;

inline constexpr UINT HDN_ITEMCHANGINGA = static_cast<UINT>(-300);
inline constexpr UINT HDN_ITEMCLICKA = static_cast<UINT>(-302);
inline constexpr UINT HDN_DIVIDERDBLCLICKA = static_cast<UINT>(-305);
inline constexpr UINT HDN_BEGINTRACKA = static_cast<UINT>(-306);
inline constexpr UINT HDN_ITEMCHANGINGW = static_cast<UINT>(-320);
inline constexpr UINT HDN_ITEMCHANGEDW = static_cast<UINT>(-321);
inline constexpr UINT HDN_ITEMCLICKW = static_cast<UINT>(-322);
inline constexpr UINT HDN_DIVIDERDBLCLICKW = static_cast<UINT>(-325);
inline constexpr UINT HDN_BEGINTRACKW = static_cast<UINT>(-326);
inline constexpr UINT HDN_ENDTRACKW = static_cast<UINT>(-327);

inline constexpr const wchar_t* WC_HEADER = L"SysHeader32";

struct HDITEMW {
    UINT mask = 0;
    int cxy = 0;
    LPWSTR pszText = nullptr;
    void* hbm = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
    int iImage = 0;
    int iOrder = 0;
};
using HDITEM = HDITEMW;

struct NMHEADERW {
    NMHDR hdr;
    int iItem = 0;
    int iButton = 0;
    HDITEMW* pitem = nullptr;
};
using NMHEADER = NMHEADERW;
using LPNMHEADER = NMHEADERW*;

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
    BOOL GetItem(int index, HDITEMW* item) const;
    BOOL SetItem(int index, HDITEMW* item);
    // Items lie side by side in index order over the header's height.
    BOOL GetItemRect(int index, LPRECT rect) const;
};

namespace platform::ui {

// What a user does with the mouse on a header: a click on an item, the drag of the divider
// right of an item to a new width, a double click on that divider.
void ClickHeaderItem(HWND header, int item, int button = 0);
void DragHeaderDivider(HWND header, int item, int width);
void DoubleClickHeaderDivider(HWND header, int item);

}  // namespace platform::ui
