/*
 * Runs a modal dialog with a property grid from queued answers and checks the row values or the
 * faults that result. An answer names the button to press and the rows to set, with the control's
 * id, a colon and the row's name as key. It must be queued before DoModal, which applies it and
 * returns.
 */
#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

// Named by a text, which the answers and faults name.
constexpr const wchar_t* kDialog = L"GRID";
constexpr int kGrid = 1001;

// A dialog with a property grid of a group with two rows.
class GridDialog : public CDialog {
public:
    GridDialog() : CDialog(kDialog) {}

    CString first;
    CString second;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), this, kGrid);
        // The grid is handed the group and its rows; the two row members merely point into it, for
        // reading the values later.
        auto* group = new CMFCPropertyGridProperty(L"Группа");
        m_first = new CMFCPropertyGridProperty(L"Первая", COleVariant(L"a"));
        m_second = new CMFCPropertyGridProperty(L"Вторая", COleVariant(L"b"));
        group->AddSubItem(m_first);
        group->AddSubItem(m_second);
        m_grid.AddProperty(group);
        return TRUE;
    }
    void OnOK() override {
        // The values are copied into the dialog's own fields, so the test can read them after
        // DoModal has returned.
        first = m_first->GetValue().bstrVal;
        second = m_second->GetValue().bstrVal;
        CDialog::OnOK();
    }

private:
    CMFCPropertyGridCtrl m_grid;
    CMFCPropertyGridProperty* m_first = nullptr;
    CMFCPropertyGridProperty* m_second = nullptr;
};

class GridAnswer : public ::testing::Test {
protected:
    GridAnswer() { service().Reset(); }
    ~GridAnswer() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
};

TEST_F(GridAnswer, AnAnswerEditsARowOfAGridByItsName) {
    // Just the second row is named, so the first must keep its initial value.
    service().QueueDialogAnswer({L"OK", {{L"1001:Вторая", L"новое"}}});
    GridDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.first, CString(L"a"));
    EXPECT_EQ(dialog.second, CString(L"новое"));
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(GridAnswer, ARowTheGridLacksIsAFaultAndCancels) {
    service().QueueDialogAnswer({L"OK", {{L"1001:Третья", L"x"}}});
    GridDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<std::wstring> faults = service().TakeAnswerFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], L"the dialog GRID: the property grid 1001 has no row \"Третья\"");
    // No control has the id 1002. One fault, not two, shows that taking the faults above also
    // emptied the list.
    service().QueueDialogAnswer({L"OK", {{L"1002:Первая", L"x"}}});
    EXPECT_EQ(GridDialog().DoModal(), IDCANCEL);
    EXPECT_EQ(service().TakeAnswerFaults().size(), 1u);
}

}  // namespace
