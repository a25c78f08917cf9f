// The in-place edit box of a list: made hidden in the list, shown over a cell with its text,
// Enter hands the focus back to the list, which hears the box lose it, and Escape gives the
// started text back first.

#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/controls/UtlEditItem.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kList = 900;
constexpr UINT kItem = 65478;

class EditedList : public CListCtrl {
public:
    int endings = 0;
    CString endText;
    CUtlEditItem item;

protected:
    afx_msg void OnEndEdit() {
        ++endings;
        endText = item.GetItemText();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditedList, CListCtrl)
ON_EN_KILLFOCUS(kItem, OnEndEdit)
END_MESSAGE_MAP()

class UtlEditItemTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(IDD_POINT_HOST));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 40, 300, 200),
                                  &m_host, kList));
        ASSERT_TRUE(m_list.item.CreateIn(m_list, kItem, nullptr));
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }

    void Press(UINT key) {
        platform::ui::PressKey(key);
        platform::ui::PumpMessages();
    }

    CDialog m_host;
    EditedList m_list;
};

TEST_F(UtlEditItemTest, TheBoxWaitsHiddenInTheListUnderItsId) {
    EXPECT_EQ(::GetParent(m_list.item.m_hWnd), m_list.m_hWnd);
    EXPECT_EQ(::GetDlgCtrlID(m_list.item.m_hWnd), static_cast<int>(kItem));
    EXPECT_FALSE(m_list.item.IsWindowVisible());
}

TEST_F(UtlEditItemTest, EnterEndsTheEditWithTheTypedText) {
    m_list.item.Begin(CRect(10, 10, 80, 24), L"12.5");
    EXPECT_TRUE(m_list.item.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_list.item.m_hWnd);
    platform::ui::TypeText(L"7,25");
    platform::ui::PumpMessages();
    Press(VK_RETURN);
    EXPECT_EQ(::GetFocus(), m_list.m_hWnd);
    EXPECT_EQ(m_list.endings, 1);
    EXPECT_EQ(m_list.endText, L"7,25");
}

TEST_F(UtlEditItemTest, EscapeEndsTheEditWithTheStartedText) {
    m_list.item.Begin(CRect(10, 10, 80, 24), L"12.5");
    platform::ui::TypeText(L"99");
    platform::ui::PumpMessages();
    Press(VK_ESCAPE);
    EXPECT_EQ(m_list.endings, 1);
    EXPECT_EQ(m_list.endText, L"12.5");
    // The dialog stays: the box took the key.
    EXPECT_TRUE(::IsWindow(m_host.m_hWnd));
}

}  // namespace
