#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/MessageMap.h"
#include "project/ui/properties/ItemPropGrid.h"

namespace {

using kest::project::CItemPropGrid;

// Counts the focus notices its grid posts.
class Owner : public CWnd {
public:
    int notices = 0;

protected:
    afx_msg LRESULT OnPaneFocus(WPARAM, LPARAM) {
        ++notices;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_MESSAGE(kest::project::kPaneFocusMessage, OnPaneFocus)
END_MESSAGE_MAP()

class ItemPropGridTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                   CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &owner, 4));
        group = new CMFCPropertyGridProperty(CString(L"Свойства"));
        for (const wchar_t* name : {L"Имя", L"Путь", L"Описание"}) {
            auto* row = new CMFCPropertyGridProperty(name, COleVariant(L"x"));
            row->AllowEdit(CString(name) != L"Путь");
            group->AddSubItem(row);
        }
        grid.AddProperty(group);
    }

    COLORREF DrawnColour(const wchar_t* text) {
        CClientDC dc(&grid);
        grid.OnDrawList(&dc);
        for (const platform::ui::DrawnItem& item : dc.Drawn())
            if (item.kind == platform::ui::DrawnItem::Text && item.text == text)
                return item.textColor;
        ADD_FAILURE() << "not drawn";
        return 0;
    }

    Owner owner;
    CItemPropGrid grid;
    CMFCPropertyGridProperty* group = nullptr;
};

TEST_F(ItemPropGridTest, RowsNotEditableAreDrawnInTheReadOnlyColour) {
    EXPECT_EQ(grid.GetReadOnlyTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    grid.SetCustomColors(RGB(250, 250, 250), RGB(10, 20, 30), static_cast<COLORREF>(-1),
                         static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                         static_cast<COLORREF>(-1), static_cast<COLORREF>(-1));
    EXPECT_EQ(grid.GetReadOnlyTextColor(), RGB(10, 20, 30)) << "unset, it follows the text";
    grid.SetReadOnlyTextColor(RGB(128, 128, 128));
    EXPECT_EQ(DrawnColour(L"Путь"), RGB(128, 128, 128));
    EXPECT_EQ(DrawnColour(L"Имя"), RGB(10, 20, 30));
    CDC dc;
    const COLORREF before = dc.SetTextColor(RGB(1, 2, 3));
    grid.OnDrawProperty(&dc, group->GetSubItem(1));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3)) << "the context's colour is given back";
    EXPECT_NE(before, RGB(1, 2, 3));
}

TEST_F(ItemPropGridTest, TheSelectedRowsPlaceSurvivesARefill) {
    EXPECT_EQ(grid.GetSelectedRowIndex(), -1);
    grid.SelectRow(2);
    EXPECT_EQ(grid.GetSelectedRowIndex(), 2);
    grid.SetCurSel(group);
    EXPECT_EQ(grid.GetSelectedRowIndex(), -1) << "a top-level row has no place in a group";
    for (const int outside : {-1, 3}) {
        grid.SelectRow(1);
        grid.SelectRow(outside);
        EXPECT_EQ(grid.GetSelectedRowIndex(), 1) << outside;
    }
}

TEST_F(ItemPropGridTest, TakingTheFocusFromAnotherWindowTellsTheOwner) {
    CWnd other;
    ASSERT_TRUE(other.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                             CRect(210, 0, 290, 50), &owner, 5));
    other.SetFocus();
    grid.SetFocus();
    platform::ui::PumpMessages();
    EXPECT_EQ(owner.notices, 1);
    // From its own in-place edit back to the grid: it had the focus all along.
    grid.SelectRow(0);
    ASSERT_TRUE(grid.EditItem(group->GetSubItem(0)));
    ASSERT_NE(group->GetSubItem(0)->GetInPlaceWnd(), nullptr);
    platform::ui::PumpMessages();
    grid.SetFocus();
    platform::ui::PumpMessages();
    EXPECT_EQ(owner.notices, 1);
}

}  // namespace
