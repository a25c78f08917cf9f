/*
 * Runs the export dialog inside the test process and checks what surrounds it: the resource
 * handle, the window's icons, its minimum size and the layout of tree and grid. One test goes
 * through ShowSTARTExpDlg with a queued answer, the other derives a probe from the dialog class
 * and measures it while it is open. Both use the fixture's single network.
 */
#include <gtest/gtest.h>

#include "converters/startui/dialog/STARTExpDlg.h"
#include "converters/startui/module/ModuleState.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/windows/IconResource.h"

namespace {

class EntryTest : public ::testing::Test {
protected:
    // The Interaction object is shared by the whole process, so answers left over from one test
    // would reach the next; it is reset on both sides.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        m_model.Init();
        m_networks[L"net"] = &m_model;
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    start::CSTARTModel m_model;
    start::NetworkModels m_networks;
};

TEST_F(EntryTest, TheCallersResourcesAreCurrentAgainAfterTheDialog) {
    const HINSTANCE before = AfxGetResourceHandle();
    ASSERT_NE(before, start::StartUiModule());
    start::SoilLevels levels = {start::SoilLevel(1.0, L"a", L"A", L"Основание")};
    // Fills in the file name (2000 is IDC_INI_NAME) and cancels, so the layers must come back
    // unchanged.
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {{L"2000", L"x.ini"}}});
    EXPECT_FALSE(start::ShowSTARTExpDlg(&m_networks, levels, L"DRIVER=none", L"t"));
    EXPECT_EQ(AfxGetResourceHandle(), before);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels.begin()->GetCode(), CString(L"A"));
}

TEST_F(EntryTest, WhileTheDialogRunsItsOwnResourcesComeFirst) {
    class Probe : public start::CSTARTExpDlg {
    public:
        HINSTANCE during = nullptr;
        LRESULT bigIcon = 0, smallIcon = 0;
        MINMAXINFO sizes{};
        CRect tree, grid;

    protected:
        BOOL OnInitDialog() override {
            // Taken before the base class runs, so it shows the handle the dialog starts with.
            during = AfxGetResourceHandle();
            const BOOL result = CSTARTExpDlg::OnInitDialog();
            bigIcon = SendMessage(WM_GETICON, ICON_BIG);
            smallIcon = SendMessage(WM_GETICON, ICON_SMALL);
            SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes));
            SendMessage(WM_SIZE, 0, MAKELPARAM(800, 600));
            m_tree.GetWindowRect(&tree);
            ScreenToClient(&tree);
            m_tree.Grid().GetWindowRect(&grid);
            ScreenToClient(&grid);
            return result;
        }
    };
    // The probe does not go through ShowSTARTExpDlg, so the test holds the module's resource scope
    // itself.
    const start::CModuleStateScope resources;
    Probe dialog;
    dialog.m_networks = m_networks;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.during, start::StartUiModule());
    EXPECT_EQ(dialog.sizes.ptMinTrackSize.x, 500);
    EXPECT_EQ(dialog.sizes.ptMinTrackSize.y, 400);
    // The area keeps its left margin on every side but the top.
    const int left = dialog.tree.left;
    EXPECT_GT(left, 0);
    EXPECT_EQ(dialog.grid.right, 800 - left);
    EXPECT_EQ(dialog.grid.bottom, 600 - left);
    // With a left margin of 10, for example, the grid ends at 790 and 590 and the tree is (800 -
    // 20) / 3 = 260 wide.
    EXPECT_EQ(dialog.tree.Width(), (800 - 2 * left) / 3);
    // The valves' icon, as the window's big and small one.
    ASSERT_NE(dialog.m_icon, nullptr);
    EXPECT_EQ(dialog.bigIcon, reinterpret_cast<LRESULT>(dialog.m_icon));
    EXPECT_EQ(dialog.smallIcon, reinterpret_cast<LRESULT>(dialog.m_icon));
}

}  // namespace
