#pragma once
// A modeless dialog holding one of Plinth's lists, with an edit after it to take the focus,
// and the interaction service, message queue and menus emptied around each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/Keyboard.h"
#include "plinth/tests/resource.h"

namespace plinth::testing {

inline constexpr UINT kListDialog = IDD_UTL_LIST_HOST;
inline constexpr UINT kList = 3721;
inline constexpr UINT kAfterList = IDC_AFTER_LIST;

template <class List>
class UtlListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        platform::ui::ClearShownMenus();
        ASSERT_TRUE(m_host.Create(kListDialog));
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | WS_TABSTOP | LVS_REPORT, CRect(0, 0, 300, 200),
                                  &m_host, kList));
    }
    void TearDown() override {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
        platform::Interaction::instance().Reset();
    }
    // Rows numbered by their item data 0, 1, ...
    void AddRows(const std::vector<std::vector<std::wstring>>& rows) {
        for (const auto& texts : rows) {
            const int row = m_list.InsertItem(m_list.GetItemCount(), texts[0].c_str());
            for (std::size_t column = 1; column < texts.size(); ++column)
                m_list.SetItemText(row, static_cast<int>(column), texts[column].c_str());
            m_list.SetItemData(row, static_cast<DWORD_PTR>(row));
        }
    }
    std::vector<std::wstring> Column(int column) {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts.push_back(m_list.GetItemText(row, column).str());
        return texts;
    }
    std::vector<DWORD_PTR> Data() {
        std::vector<DWORD_PTR> data;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            data.push_back(m_list.GetItemData(row));
        return data;
    }
    POINT Cell(int row, int column) {
        CRect cell;
        EXPECT_TRUE(m_list.GetSubItemRect(row, column, LVIR_LABEL, cell));
        return POINT{cell.left + 3, cell.top + 3};
    }
    HWND Header() { return m_list.GetHeaderCtrl()->m_hWnd; }
    HWND After() { return ::GetDlgItem(m_host.m_hWnd, static_cast<int>(kAfterList)); }

    CDialog m_host;
    List m_list;
};

}  // namespace plinth::testing
