#pragma once
// A property grid in the host window that records the rows it was told about, and the
// steps of an in-place edit as a user makes it.

#include <vector>

#include "controls/tests/HostWindow.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace kest::controls::testing {

class RecordingGrid : public CMFCPropertyGridCtrl {
public:
    void OnPropertyChanged(CMFCPropertyGridProperty* row) const override {
        changed.push_back(row);
        CMFCPropertyGridCtrl::OnPropertyChanged(row);
    }
    mutable std::vector<CMFCPropertyGridProperty*> changed;
};

class PropertyGridTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        ASSERT_TRUE(
            m_grid.Create(WS_VISIBLE | WS_TABSTOP, CRect(120, 10, 320, 210), &m_host, 4001));
    }
    void TearDown() override {
        m_grid.DestroyWindow();
        m_grid.RemoveAll();
        HostWindowTest::TearDown();
    }
    template <class Row>
    Row* Add(Row* row) {
        m_grid.AddProperty(row);
        return row;
    }
    // Starts editing the row, replaces its text by typing and ends with Enter.
    void TypeInto(CMFCPropertyGridProperty* row, const std::wstring& text) {
        ASSERT_TRUE(m_grid.EditItem(row));
        CWnd* edit = row->GetInPlaceWnd();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetDlgCtrlID(), 3);
        edit->SendMessage(EM_SETSEL, 0, -1);
        platform::ui::PressKey(VK_DELETE);
        platform::ui::TypeText(text);
        platform::ui::PressKey(VK_RETURN);
        EXPECT_FALSE(row->IsInPlaceEditing());
    }
    // What the row draws for its value.
    std::vector<platform::ui::DrawnItem> DrawValue(CMFCPropertyGridProperty* row) {
        CDC dc;
        dc.SelectObject(m_grid.GetGridFont());
        row->OnDrawValue(&dc, row->GetValueRect());
        return dc.Drawn();
    }

    RecordingGrid m_grid;
};

}  // namespace kest::controls::testing
