#pragma once
// The combo box: a list of texts with 64-bit item data and a selection, found exactly or by
// prefix without regard to case; it tells its parent when it gains and loses the focus
// and when the user changes the selection. An editable one (CBS_DROPDOWN) has an edit field
// that takes typed text (CBN_EDITCHANGE) and is its window text; a drop-down list's text
// is its selection and cannot be set.

#include "platform/ui/windows/Wnd.h"

inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;

inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
inline constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
inline constexpr UINT CB_GETCOMBOBOXINFO = 0x0164;
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

struct COMBOBOXINFO {
    DWORD cbSize = sizeof(COMBOBOXINFO);
    RECT rcItem;
    RECT rcButton;
    DWORD stateButton = 0;
    HWND hwndCombo = nullptr;
    HWND hwndItem = nullptr;  // the edit field of an editable combo box
    HWND hwndList = nullptr;
};
using PCOMBOBOXINFO = COMBOBOXINFO*;
BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info);
inline constexpr LRESULT CB_ERR = -1;

inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;

inline constexpr UINT LOCALE_SLIST = 0x000C;
inline constexpr UINT LOCALE_SDECIMAL = 0x000E;
// The one locale the layer knows: list separator ";", decimal comma. The count copied with
// its terminator; 0 for what it does not know or a buffer too small.
int GetLocaleInfoW(DWORD locale, UINT item, LPWSTR buffer, int size);

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    int SetItemHeight(int index, UINT height);
    BOOL GetComboBoxInfo(PCOMBOBOXINFO info) const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int AddString(LPCWSTR text);
    int InsertString(int index, LPCWSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // From the item after `start` (-1: the first), wrapping round; CB_ERR when none.
    int FindString(int start, LPCWSTR prefix) const;
    int FindStringExact(int start, LPCWSTR text) const;
    // Selects the item FindString finds; CB_ERR when none.
    int SelectString(int start, LPCWSTR prefix);
    BOOL LimitText(int count);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};

namespace platform::ui {

// The drop-down list of a combo box, a child made with the combo and shown while it is open.
HWND DroppedList(HWND combo);
// Draws the combo box as the screen would: its selection field and, while open, the items
// of its list; an owner-drawn combo is measured and drawn by its parent's notices.
void PaintCombo(HWND combo, CDC& dc);

}  // namespace platform::ui
