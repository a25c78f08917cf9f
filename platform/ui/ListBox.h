#pragma once
// The list box: texts with one selection.

#include "platform/ui/Wnd.h"

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCWSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // LB_ERR, and no selection, for an index outside the list.
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
};
