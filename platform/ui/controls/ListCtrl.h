#pragma once
// The report list view: rows of sub-item texts with 64-bit item data, selected, focused
// and check states, and a stable id per row; its header is child id 0. Sorting by index
// (LVM_SORTITEMSEX) shows the comparison the rows and texts as they were before the sort,
// and stays safe with a comparison that contradicts itself. Rows may belong to groups
// (ListGroups.h); the group view changes no row's place. A click on a row's check box
// (LVS_EX_CHECKBOXES) is told as NM_CLICK and toggles the box unless the parent answers
// nonzero; it leaves the selection alone. Shift with an arrow key extends the selection;
// Ctrl+Space takes the focused row into it or out of it.

#include <string>
#include <vector>

#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/controls/ListGroups.h"
#include "platform/ui/windows/ImageList.h"

inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIF_GROUPID = 0x0100;

inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_ACTIVATING = 0x0020;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;

inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;

inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;

inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
inline constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
inline constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x0010;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
inline constexpr UINT LVM_GETTEXTCOLOR = LVM_FIRST + 35;
inline constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
inline constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
inline constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
inline constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
inline constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
// The grid lines (LVS_EX_GRIDLINES) are drawn in the outline colour; the system's light
// 3-D colour until one is set.
inline constexpr UINT LVM_GETOUTLINECOLOR = LVM_FIRST + 176;
inline constexpr UINT LVM_SETOUTLINECOLOR = LVM_FIRST + 177;
inline constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;
inline constexpr int LVSIL_STATE = 2;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
inline constexpr UINT LVM_INSERTGROUP = LVM_FIRST + 145;
inline constexpr UINT LVM_SETGROUPINFO = LVM_FIRST + 147;
inline constexpr UINT LVM_GETGROUPINFO = LVM_FIRST + 149;
inline constexpr UINT LVM_REMOVEGROUP = LVM_FIRST + 150;
inline constexpr UINT LVM_GETGROUPCOUNT = LVM_FIRST + 152;
inline constexpr UINT LVM_ENABLEGROUPVIEW = LVM_FIRST + 157;
inline constexpr UINT LVM_REMOVEALLGROUPS = LVM_FIRST + 160;
inline constexpr UINT LVM_HASGROUP = LVM_FIRST + 161;
inline constexpr UINT LVM_ISGROUPVIEWENABLED = LVM_FIRST + 175;
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
inline constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
inline constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
inline constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
inline constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
inline constexpr UINT LVM_GETSUBITEMRECT = LVM_FIRST + 56;
inline constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
inline constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
inline constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
inline constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
inline constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
inline constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
inline constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
inline constexpr UINT LVM_GETITEM = LVM_FIRST + 75;
inline constexpr UINT LVM_SETITEM = LVM_FIRST + 76;
inline constexpr UINT LVM_INSERTITEM = LVM_FIRST + 77;
inline constexpr UINT LVM_SORTITEMSEX = LVM_FIRST + 81;
inline constexpr UINT LVM_GETHOTITEM = LVM_FIRST + 61;
inline constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 97;
inline constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 115;
inline constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 116;
inline constexpr UINT LVM_MAPINDEXTOID = LVM_FIRST + 180;
inline constexpr UINT LVM_MAPIDTOINDEX = LVM_FIRST + 181;

inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;

inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
    int iGroup = 0;
};

inline constexpr const wchar_t* WC_LISTVIEW = L"SysListView32";

struct LVITEMW {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
    int iGroupId = 0;
};
using LVITEM = LVITEMW;

struct LVCOLUMNW {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};
using LVCOLUMN = LVCOLUMNW;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = 0;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK and NM_DBLCLK of a list: the row and column under the mouse, the keys held.
inline constexpr UINT LVKF_ALT = 0x0001;
inline constexpr UINT LVKF_CONTROL = 0x0002;
inline constexpr UINT LVKF_SHIFT = 0x0004;
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = -1;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;
inline constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
// The header's column clicked, in iSubItem.
inline constexpr UINT LVN_COLUMNCLICK = static_cast<UINT>(-108);
// A key pressed in the list, told to the parent before the list moves by it.
inline constexpr UINT LVN_KEYDOWN = static_cast<UINT>(-155);

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;

struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iSubItem = 0;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;

using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

namespace platform::ui {

// The fixed geometry of report lists: the header's height and each row's.
inline constexpr int kListHeaderHeight = 20;
inline constexpr int kListRowHeight = 16;
// The check box of a row, at the left of its first cell.
inline constexpr int kListCheckBoxWidth = 16;

// Where the rows begin: below the header, at the top in a list without one
// (LVS_NOCOLUMNHEADER).
int ListHeaderHeight(HWND list);

// A cell as the last paint of a list drew it.
struct PaintedCell {
    int row = 0;
    int column = 0;
    std::wstring text;
    COLORREF textColor = 0;
    COLORREF backColor = 0;
};

// Paints the list as the screen would: custom-draw notices to its parent for the list, each
// row and (when asked) each cell; what was drawn is kept for PaintedCells.
void PaintList(HWND list);
std::vector<PaintedCell> PaintedCells(HWND list);

}  // namespace platform::ui

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl() const;

    // The large icons (LVSIL_NORMAL), small ones or state images; the previous list.
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL SetBkColor(COLORREF color);
    BOOL SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    BOOL SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    COLORREF GetBkColor() const;
    // Each gives the colour it replaces.
    COLORREF SetOutlineColor(COLORREF color);
    COLORREF GetOutlineColor() const;
    int InsertItem(int row, LPCWSTR text);
    int InsertItem(const LVITEMW* item);
    BOOL SetItem(const LVITEMW* item);
    BOOL GetItem(LVITEMW* item) const;
    BOOL SetItemText(int row, int column, LPCWSTR text);
    CString GetItemText(int row, int column) const;
    BOOL SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const;
    BOOL SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    int GetItemCount() const;
    UINT GetSelectedCount() const;
    int GetNextItem(int start, int flags) const;
    // The row under the mouse when it last moved or pressed; -1 for none.
    int GetHotItem() const;
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    BOOL SetCheck(int row, BOOL checked = TRUE);
    BOOL GetCheck(int row) const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR sortData);
    UINT MapIndexToID(UINT index) const;
    int MapIDToIndex(UINT id) const;
    BOOL EnsureVisible(int row, BOOL partialOK);
    BOOL GetItemRect(int row, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int row, int column, int code, CRect& rect) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    int HitTest(LVHITTESTINFO* info) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;

    LRESULT InsertGroup(int index, PLVGROUP group);
    int GetGroupInfo(int groupId, PLVGROUP group) const;
    LRESULT RemoveGroup(int groupId);
    void RemoveAllGroups();
    BOOL HasGroup(int groupId) const;
    int GetGroupCount() const;
    // 1 when the view changed, 0 when it was so already.
    LRESULT EnableGroupView(BOOL enable);
    BOOL IsGroupViewEnabled() const;
    BOOL Scroll(CSize size);
    int GetTopIndex() const;

private:
    mutable CHeaderCtrl m_header;
};
