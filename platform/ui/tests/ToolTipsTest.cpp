/*
 * Checks which tip text a window yields at a client point, asked through platform::ui::ToolTipAt.
 * A window's hit test names a tool by id, and its TTN_NEEDTEXTW handler turns that id into text.
 * One window answers for the entries of its own inner list, the other for its child windows by
 * their control ids. The parent yields a tip only once EnableToolTips has been called on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/windows/ToolTips.h"

namespace {

// A list whose tools are its entries; the tip is the entry's text, cut to the buffer.
class TippedList : public CVSListBox {
public:
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* info) const override {
        LVHITTESTINFO hit;
        hit.pt = point;
        // The point comes in this window's client coordinates, while the inner list tests its own,
        // so it is carried over by way of the screen.
        ClientToScreen(&hit.pt);
        m_pWndList->ScreenToClient(&hit.pt);
        // Only the label counts as a tool: a point in the row but beside its text gives -1, as
        // does a point below the last entry.
        if (m_pWndList->SubItemHitTest(&hit) < 0 || (hit.flags & LVHT_ONITEMLABEL) == 0) return -1;
        info->hwnd = m_hWnd;
        info->uId = static_cast<UINT_PTR>(hit.iItem);
        // The callback marker defers the text to TTN_NEEDTEXTW, where the index stored in uId
        // comes back as idFrom.
        info->lpszText = LPSTR_TEXTCALLBACKW;
        return hit.iItem;
    }

protected:
    BOOL OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
        platform::ui::SetToolTipText(*reinterpret_cast<NMTTDISPINFOW*>(header),
                                     GetItemText(static_cast<int>(header->idFrom)).GetString());
        *result = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TippedList, CVSListBox)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

// A window that names its child tools by their ids.
class NamingParent : public CWnd {
protected:
    BOOL OnToolTipText(UINT, NMHDR* header, LRESULT*) {
        auto* request = reinterpret_cast<NMTTDISPINFOW*>(header);
        // Without this flag idFrom is a plain number, and the cast to HWND below would make no
        // sense.
        if ((request->uFlags & TTF_IDISHWND) == 0) return FALSE;
        m_text = L"tool " + std::to_wstring(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
        request->lpszText = m_text.data();
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()

private:
    // Holds the text after the handler returns, because lpszText only points into it; the next
    // request overwrites it.
    std::wstring m_text;
};

BEGIN_MESSAGE_MAP(NamingParent, CWnd)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

TEST(ToolTips, AWindowsOwnHitTestNamesTheToolWhoseTextItIsAskedFor) {
    NamingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 400, 300), nullptr, 0));
    TippedList list;
    ASSERT_TRUE(list.Create(L"Layers", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 9));
    // Longer than the 80 characters of the request's szText, so 79 and the terminator are left.
    list.AddItem(CString(std::wstring(100, L'a').c_str()));
    list.AddItem(L"Relief");
    list.EnableToolTips();

    CRect second;
    dynamic_cast<CListCtrl&>(*CWnd::FromHandle(list.GetListHwnd()))
        .GetItemRect(1, &second, LVIR_LABEL);
    CPoint at(second.left + 2, second.top + 2);
    ::ClientToScreen(list.GetListHwnd(), &at);
    list.ScreenToClient(&at);
    EXPECT_EQ(platform::ui::ToolTipAt(list, at), L"Relief");
    CRect first;
    dynamic_cast<CListCtrl&>(*CWnd::FromHandle(list.GetListHwnd()))
        .GetItemRect(0, &first, LVIR_LABEL);
    // Same x, but one row higher: the difference of the two label tops is the row height.
    EXPECT_EQ(platform::ui::ToolTipAt(list, CPoint(at.x, at.y - (second.top - first.top))),
              std::wstring(79, L'a'))
        << "cut to the request's buffer";
    EXPECT_EQ(platform::ui::ToolTipAt(list, CPoint(2, 190)), L"") << "below the entries";

    EXPECT_EQ(platform::ui::ToolTipAt(parent, CPoint(10, 10)), L"") << "tips are off";
    parent.EnableToolTips();
    // The child covers x from 0 to 200, so x = 10 finds tool 9 and x = 300 finds none.
    EXPECT_EQ(platform::ui::ToolTipAt(parent, CPoint(10, 10)), L"tool 9");
    EXPECT_EQ(platform::ui::ToolTipAt(parent, CPoint(300, 10)), L"");
    parent.DestroyWindow();
}

}  // namespace
