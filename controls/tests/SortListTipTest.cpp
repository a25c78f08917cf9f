#include <vector>

#include "controls/SortListCtrl.h"
#include "controls/tests/HostWindow.h"
#include "platform/ui/windows/Mouse.h"

namespace kest::controls {
namespace {

constexpr UINT kTipDialog = IDD_GRID_HOST;
constexpr UINT kList = 3531;
constexpr UINT kAfterList = IDC_AFTER_GRID;

class SortListTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kTipDialog));
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_host, kList));
        for (const wchar_t* title : {L"Name", L"Count"}) m_list.InsertColumn(99, title, 0, 80);
        const wchar_t* rows[][2] = {{L"DN 50", L"1"},
                                    {L"Трубопровод подающий с длинным названием", L"2"}};
        for (const auto& [name, count] : rows)
            m_list.SetItemText(m_list.InsertItem(m_list.GetItemCount(), name), 1, count);
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }
    POINT Cell(int row, int column) {
        CRect cell;
        EXPECT_TRUE(m_list.GetSubItemRect(row, column, LVIR_LABEL, cell));
        return POINT{cell.left + 3, cell.top + 3};
    }
    void RestOn(int row, int column) {
        platform::ui::MoveMouse(m_list.m_hWnd, Cell(row, column));
        platform::ui::RestMouse();
    }
    std::vector<platform::ui::DrawnItem> TipTexts() {
        std::vector<platform::ui::DrawnItem> texts;
        for (const auto& drawn : platform::ui::LastPaint(m_list.GetTipWindow()->m_hWnd))
            if (drawn.kind == platform::ui::DrawnItem::Text) texts.push_back(drawn);
        return texts;
    }
    static void Bracket(CString& text) { text = L"[" + text + L"] подробнее о ячейке"; }

    CDialog m_host;
    CSortListCtrl m_list;
};

TEST_F(SortListTipTest, ACellWhoseTextDoesNotFitShowsItInATipUntilTheMouseMovesOn) {
    RestOn(0, 0);
    EXPECT_FALSE(m_list.IsTipShown());
    RestOn(1, 0);
    ASSERT_TRUE(m_list.IsTipShown());
    const auto texts = TipTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"Трубопровод подающий с длинным названием");
    CRect tip;
    m_list.GetTipWindow()->GetWindowRect(&tip);
    CRect cell;
    m_list.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    m_list.ClientToScreen(&cell);
    EXPECT_EQ(tip.TopLeft().x, cell.left);
    EXPECT_GT(tip.Width(), cell.Width());
    platform::ui::MoveMouse(m_list.m_hWnd, Cell(1, 1));
    EXPECT_FALSE(m_list.IsTipShown());
    RestOn(1, 0);
    platform::ui::MoveMouse(::GetDlgItem(m_host.m_hWnd, static_cast<int>(kAfterList)), POINT{2, 2});
    EXPECT_FALSE(m_list.IsTipShown()) << "leaving the list hides the tip";
}

TEST_F(SortListTipTest, AFormatFunctionRewritesTheTipThatItsLengthDecides) {
    m_list.SetToolTipFormatFunc(&Bracket);
    RestOn(0, 0);
    ASSERT_TRUE(m_list.IsTipShown()) << "the rewritten text no longer fits";
    const auto texts = TipTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"[DN 50] подробнее о ячейке");
    EXPECT_EQ(texts[0].format, DT_NOPREFIX | DT_NOCLIP);
}

}  // namespace
}  // namespace kest::controls
