/*
 * Checks when CAdUiListCtrl shows a tip for a cell and who draws it. Each test rests the mouse on
 * a row of a list with one narrow column, then looks at whether the tip is shown and at the texts
 * of the tip window's last paint.
 */
#include <gtest/gtest.h>

#include "platform/ui/acad/AdUiListCtrl.h"
#include "platform/ui/windows/Mouse.h"

namespace {

// A list that draws its tips itself when asked to, and counts the measurements.
class DrawingList : public CAdUiListCtrl {
public:
    bool drawsItself = false;
    int measured = 0;

    // Counts and then leaves the measuring to the base, so the real extent still decides about the
    // tip.
    void GetContentExtent(int item, int subItem, const wchar_t* text, int& width,
                          int& height) override {
        ++measured;
        CAdUiListCtrl::GetContentExtent(item, subItem, text, width, height);
    }
    // FALSE leaves the drawing to the list's own code; TRUE says the tip is already drawn.
    BOOL OnDrawTipText(CAdUiDrawTipText& tip) override {
        if (!drawsItself) return FALSE;
        tip.m_dc.DrawText(L"own: " + tip.m_text, &tip.m_rect, DT_CENTER);
        return TRUE;
    }
};

class AdUiListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 400, 400), nullptr, 0));
        ASSERT_TRUE(
            m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_owner, 7));
        // 60 pixels hold "a" but not the long text of row 1.
        m_list.InsertColumn(0, L"Name", LVCFMT_LEFT, 60);
        m_list.InsertItem(0, L"a");
        m_list.InsertItem(1, L"a text far too long for its column");
    }
    void TearDown() override {
        // The child goes before its owner, while both C++ objects still exist.
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
    }
    void RestOnRow(int row) {
        CRect cell;
        m_list.GetSubItemRect(row, 0, LVIR_LABEL, cell);
        platform::ui::MoveMouse(m_list.m_hWnd, POINT{cell.left + 2, cell.top + 2});
        platform::ui::RestMouse();
    }
    // Call it only once a tip has been shown, as it uses the tip window without a null check.
    std::vector<std::wstring> TipTexts() {
        std::vector<std::wstring> texts;
        for (const auto& drawn : platform::ui::LastPaint(m_list.GetTipWindow()->m_hWnd))
            if (drawn.kind == platform::ui::DrawnItem::Text) texts.push_back(drawn.text);
        return texts;
    }

    CWnd m_owner;
    DrawingList m_list;
};

TEST_F(AdUiListCtrlTest, OnlyACellTooNarrowForItsTextGetsATip) {
    RestOnRow(0);
    // The cell is measured even when no tip follows, since the extent is what decides.
    EXPECT_EQ(m_list.measured, 1);
    EXPECT_FALSE(m_list.IsTipShown());
    RestOnRow(1);
    ASSERT_TRUE(m_list.IsTipShown());
    EXPECT_EQ(TipTexts(), std::vector<std::wstring>{L"a text far too long for its column"});
    // The width is judged anew at the next rest of the mouse, so the same row now gets no tip.
    m_list.SetColumnWidth(0, 290);
    RestOnRow(1);
    EXPECT_FALSE(m_list.IsTipShown()) << "the text fits now";
}

TEST_F(AdUiListCtrlTest, ADerivedListMayDrawTheTipItself) {
    m_list.drawsItself = true;
    RestOnRow(1);
    ASSERT_TRUE(m_list.IsTipShown());
    // Exactly one text: the list's own drawing replaces the usual one and is not added to it.
    EXPECT_EQ(TipTexts(), std::vector<std::wstring>{L"own: a text far too long for its column"});
}

}  // namespace
