/*
 * Checks the dialog that lists a model's pipes and bends, through its real window: the tests fill
 * a model, show the dialog, read the list's cells and send it mouse messages. A double click is
 * judged by where the drawing's current view is centred afterwards. Each test ends by sending the
 * cancel command, which closes the dialog.
 */
#include <gtest/gtest.h>

#include "converters/pxf/Model.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/ed/CurrentView.h"
#include "warmline/exports/pxf/PxfCalcDlg.h"
#include "warmline/exports/pxf/PxfCalcIds.h"
#include "warmline/exports/tests/StartFixture.h"

namespace {

class PxfCalcDlgTest : public exportstest::PlanDrawing {
protected:
    PxfCalcDlgTest() {
        Plan({});
        // At this scale a drawing unit is 500 mm on the ground, so the 5000 and 10000 set below
        // are listed as 10 and 20. Heights do not follow the scale: 750 mm is listed as 0,7500 m.
        draft->SetScale(500);
    }

    static const CListCtrl& List(const wl::CPxfCalcDlg& dialog, std::size_t tab) {
        // The cast is unchecked, so every tab's page must derive from CPxfBaseTabDlg. A tab number
        // out of range throws.
        return static_cast<const wl::CPxfBaseTabDlg&>(*dialog.GetTabs().at(tab).page).GetList();
    }
};

// The pages copy the records: the model may go once the dialog is shown.
TEST_F(PxfCalcDlgTest, ThePipesTabListsEveryPipeAndTheBendsTabNone) {
    wl::CPxfCalcDlg* dialog = nullptr;
    {
        pxf::CPXFModel model;
        pxf::CPipe pipe;
        pipe.SetNodeNum1(3);
        pipe.SetEndpoint1_X(5000);
        pipe.SetEndpoint1_Y(10000);
        pipe.SetEndpoint1_Z(750);
        pipe.SetMarking(L"Т1");
        // The vector takes a copy, so the same pipe can be changed and added again as the second
        // record.
        model.GetPipeVec4M().push_back(pipe);
        pipe.SetNodeNum1(4);
        model.GetPipeVec4M().push_back(pipe);
        dialog = wl::ShowPxfCalcDlg(model, nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
    }
    ASSERT_EQ(dialog->GetTabs().size(), 2u);
    EXPECT_EQ(dialog->GetTabs()[0].title, CString(L"Трубы"));
    EXPECT_EQ(dialog->GetTabs()[1].title, CString(L"Отводы"));
    EXPECT_EQ(dialog->GetTabs()[1].templateId, static_cast<UINT>(IDD_PXF_CALC_PAGE));
    const CListCtrl& pipes = List(*dialog, 0);
    ASSERT_EQ(pipes.GetItemCount(), 2);
    EXPECT_EQ(pipes.GetItemText(0, 0), CString(L"3"));
    EXPECT_EQ(pipes.GetItemText(1, 0), CString(L"4"));
    EXPECT_EQ(pipes.GetItemText(0, 1), CString(L"10,0000"));
    EXPECT_EQ(pipes.GetItemText(0, 2), CString(L"20,0000"));
    EXPECT_EQ(pipes.GetItemText(0, 3), CString(L"0,7500"));
    EXPECT_EQ(pipes.GetItemText(0, 9), CString(L"Т1"));
    // A value not set on the pipe is listed as zero.
    EXPECT_EQ(pipes.GetItemText(0, 37), CString(L"0,0000"));

    dialog->GetTabControl()->SetActiveTab(1);
    EXPECT_EQ(List(*dialog, 1).GetItemCount(), 0);
    // Closing destroys the window and frees the dialog.
    dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

AcGePoint2d ViewCentre() {
    AcDbViewTableRecord view;
    EXPECT_EQ(acedGetCurrentView(view), Acad::eOk);
    return view.centerPoint();
}

void DoubleClick(const CListCtrl& list, int x, int y) {
    // SendMessage returns only after the list has handled the click, so the view can be read at
    // once.
    list.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
}

// The row under the mouse is the one zoomed to, even when another is selected; below the
// last row nothing happens.
TEST_F(PxfCalcDlgTest, ADoubleClickZoomsToTheElementUnderTheMouse) {
    pxf::CPXFModel model;
    pxf::CPipe pipe;
    pipe.SetEndpoint2_X(5000);
    pipe.SetEndpoint2_Y(10000);
    model.GetPipeVec4M().push_back(pipe);
    // The second pipe runs from x 50000 to 40000 at y 0. Its middle, 45000, is 90 drawing units at
    // 1:500, the centre expected below.
    pipe.SetEndpoint1_X(50000);
    pipe.SetEndpoint2_X(40000);
    pipe.SetEndpoint2_Y(0);
    model.GetPipeVec4M().push_back(pipe);
    wl::CPxfCalcDlg* dialog = wl::ShowPxfCalcDlg(model, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    CListCtrl& list = const_cast<CListCtrl&>(List(*dialog, 0));
    // The first row is selected so that a zoom that followed the selection would miss the expected
    // centre.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    RECT second;
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    DoubleClick(list, (second.left + second.right) / 2, (second.top + second.bottom) / 2);
    const AcGePoint2d zoomed = ViewCentre();
    EXPECT_NEAR(zoomed.x, 90.0, 1e-9);
    EXPECT_NEAR(zoomed.y, 0.0, 1e-9);
    // The second row is the last, so a point 200 below it is on no row.
    DoubleClick(list, (second.left + second.right) / 2, second.bottom + 200);
    EXPECT_TRUE(ViewCentre().isEqualTo(zoomed));
    dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

}  // namespace
