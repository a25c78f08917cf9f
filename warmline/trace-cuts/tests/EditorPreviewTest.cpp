// The editor's picture: the working drawing's model space as it opens, then the laying
// template's preview drawing (written by ezdxf) zoomed to its extents, and a left drag that
// never turns the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/ConstructRecords.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/ColorSettings.h"
#include "platform/testing/RunProgram.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/trace-cuts/TraceCutEditorDlg.h"
#include "warmline/trace-cuts/TraceCutEditorIds.h"

namespace {

class EditorPreview : public dbtest::DrawingTest {
protected:
    void SetUp() override {
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_TRACE_CUT_TESTS "/preview_drawing.py", preview.string()});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        wl::CTraceCutTable main;
        main.name = L"Основная";
        main.main = true;
        main.fields.emplace_back(L"Высота", L"250", false, L"250");
        wl::CTraceCutTemplate cutTemplate;
        cutTemplate.name = L"Канал";
        cutTemplate.tables = {main};
        cutTemplate.previewPath = dbtest::Wide(preview).c_str();
        templates.Add(cutTemplate);
        cutTemplate.name = L"Эстакада без просмотра";
        cutTemplate.previewPath = dbtest::Wide(folder.Path() / "нет.dxf").c_str();
        templates.Add(cutTemplate);
    }

    // The editor's picture control, the dialog made.
    CGsPreviewCtrl& Preview() {
        return *dynamic_cast<CGsPreviewCtrl*>(dialog.GetDlgItem(IDC_CUT_PREVIEW));
    }

    static std::vector<std::wstring> Kinds(const AcGsView& view) {
        std::vector<std::wstring> kinds;
        for (const auto& [drawable, model] : view.drawables())
            kinds.push_back(drawable->isA()->name());
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    const dbtest::TempFolder folder;
    const std::filesystem::path preview = folder.Path() / "Канал.dxf";
    const std::vector<double> scales{0.05, 1.0};
    CCatalogue catalogue;
    CDeviceConstructHolder constructions;
    wl::CDistConfigHolder distances{folder.Wide("Расстояние.xml").c_str()};
    wl::CTraceCutProjectHolder templates;
    wl::CTraceCutProjectList projects;
    wl::CTraceCutEditorDlg dialog{
        {&scales, &catalogue, &constructions, &distances, &templates, &projects, {}, {}}};
};

TEST_F(EditorPreview, TheTemplatesPreviewIsShownZoomedToItsExtentsOnTheModelBackground) {
    AcColorSettings colours;
    acedGetCurrentColors(&colours);
    colours.dwGfxModelBkColor = 0x302010;
    acedSetCurrentColors(&colours);
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    AcGsView& view = *Preview().view();
    EXPECT_EQ(Kinds(view), (std::vector<std::wstring>{L"AcDbCircle", L"AcDbLine", L"AcDbLine"}));
    const auto zoom =
        std::find_if(view.calls().rbegin(), view.calls().rend(),
                     [](const std::wstring& call) { return call.starts_with(L"zoom"); });
    ASSERT_NE(zoom, view.calls().rend());
    EXPECT_EQ(*zoom, platform::gs::CallText(L"zoomExtents", {0, 0, 0, 600, 400, 0}));
    const AcGsColor background = Preview().device()->getBackgroundColor();
    EXPECT_EQ((std::vector<int>{background.m_red, background.m_green, background.m_blue,
                                background.m_filler}),
              (std::vector<int>{0x10, 0x20, 0x30, 255}));
    dialog.DestroyWindow();
}

TEST_F(EditorPreview, ALayingWithoutAReadablePreviewEmptiesThePicture) {
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    ASSERT_FALSE(Preview().view()->drawables().empty());
    CComboBox* laying = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_CUT_LAYING));
    laying->SetCurSel(laying->FindStringExact(-1, L"Эстакада без просмотра"));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CUT_LAYING, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(laying->m_hWnd));
    EXPECT_TRUE(Preview().view()->drawables().empty());
    dialog.DestroyWindow();
}

TEST_F(EditorPreview, ALeftDragNeverTurnsThePicture) {
    ASSERT_TRUE(dialog.Create(IDD_TRACE_CUT_EDITOR));
    CGsPreviewCtrl& picture = Preview();
    const std::size_t before = picture.view()->calls().size();
    picture.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    picture.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 30));
    picture.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30));
    const std::vector<std::wstring> calls(picture.view()->calls().begin() + before,
                                          picture.view()->calls().end());
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::wstring& call) {
        return call.starts_with(L"orbit") || call.starts_with(L"roll");
    })) << calls.size();
    dialog.DestroyWindow();
}

}  // namespace
