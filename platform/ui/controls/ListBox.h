#pragma once
// The list box: texts with item data and one selection; a sorted one keeps its texts in
// order without regard to case. A click selects the item under the mouse; with LBS_NOTIFY
// the parent hears of the user's changes and double clicks. A box of several selections
// (LBS_EXTENDEDSEL, LBS_MULTIPLESEL) keeps a mark per item and a caret instead.

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/windows/Wnd.h"

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
using LPINT = int*;

inline constexpr UINT LB_SETSEL = 0x0185;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;
inline constexpr UINT LB_GETCARETINDEX = 0x019F;

inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCWSTR text);
    int InsertString(int index, LPCWSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // LB_ERR, and no selection, for an index outside the list.
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    // From the item after `start` (-1: the first), wrapping round; LB_ERR when none.
    int FindString(int start, LPCWSTR prefix) const;
    int FindStringExact(int start, LPCWSTR text) const;
    // Selects the item FindString finds; LB_ERR when none.
    int SelectString(int start, LPCWSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data);
    void* GetItemDataPtr(int index) const;
    int GetItemRect(int index, LPRECT rect) const;

    // Boxes of several selections; index -1 marks or clears every item.
    int SetSel(int index, BOOL select = TRUE);
    int GetSel(int index) const;
    int GetSelCount() const;
    // The marked items in ascending order, at most `maximum`; their count.
    int GetSelItems(int maximum, LPINT items) const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetCaretIndex() const;
};
