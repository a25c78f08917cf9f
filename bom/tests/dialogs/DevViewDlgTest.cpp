/*
 * Checks the view dialog: which scales it offers, which one it remembers, which view it returns
 * and what preview it shows. WatchedViewDlg copies the combo and the preview inside OnOK, and the
 * tests read GetScale and GetSelectedView after DoModal. The remembered scale lives in stored
 * dialog data that outlasts a single dialog, so the fixture gives each test its own storage
 * folder. The views are passed by pointer and have to outlive the dialog.
 */
#include <gtest/gtest.h>

#include "bom/dialogs/DevViewDlg.h"
#include "bom/resource.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/acad/DwgPreview.h"

namespace {

using platform::DialogAnswer;

// Keeps the scale entries, the selected one and the preview shown when OK was pressed.
class WatchedViewDlg : public CDevViewDlg {
public:
    using CDevViewDlg::CDevViewDlg;

    std::vector<CString> entries;
    CString selected;
    bool scalesEnabled = false;
    std::vector<unsigned char> preview;

protected:
    void OnOK() override {
        auto* scales = static_cast<CComboBox*>(GetDlgItem(IDC_VIEW_SCALES));
        for (int entry = 0; entry < scales->GetCount(); ++entry) {
            CString text;
            scales->GetLBText(entry, text);
            entries.push_back(text);
        }
        // With nothing selected the index is CB_ERR, which is no entry to read, so the text stays
        // empty.
        if (scales->GetCurSel() != CB_ERR) scales->GetLBText(scales->GetCurSel(), selected);
        scalesEnabled = scales->IsWindowEnabled() != FALSE;
        // A window without a preview gives a null pointer, and the copied bytes then stay empty.
        if (const auto* shown =
                platform::ui::PreviewShownIn(GetDlgItem(IDC_VIEW_PREVIEW)->GetSafeHwnd()))
            preview = shown->image;
        CDevViewDlg::OnOK();
    }
};

class DevViewDlg : public ::testing::Test {
protected:
    void SetUp() override {
        // Views 0 and 2 share a name and differ in iconPath, which is how a test tells which of
        // them was returned.
        views[0].name = L"Сверху";
        views[0].iconPath = L"первый";
        views[1].name = L"Сбоку";
        views[2].name = L"Сверху";
        views[2].iconPath = L"второй";
    }

    INT_PTR Run(WatchedViewDlg& dialog, DialogAnswer::Controls controls = {}) {
        platform::Interaction::instance().QueueDialogAnswer({L"OK", std::move(controls)});
        return dialog.DoModal();
    }

    kest::testing::TempFolder folder;
    // Keeps remembered scales inside this test's folder, so tests do not see each other's. It must
    // be declared after the folder, whose path it uses.
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
    // SetUp fills the elements by index, so the three views have to exist beforehand.
    std::vector<cdView> views = std::vector<cdView>(3);
    CLayerOptMap layers;
};

TEST_F(DevViewDlg, ScalesAreOfferedByTheirDenominators) {
    // A scale is listed as its denominator, sorted as text: 0.01, 0.02 and 0.001 give 100, 50 and
    // 1000, ordered 100, 1000, 50. Zero, negative and extremely small scales become 1, repeated
    // entries are kept, and an empty list still offers 1. GetScale turns the entry back: 1 / 100 =
    // 0.01.
    const struct {
        std::vector<double> scales;
        std::vector<CString> entries;
        CString selected;
        double scale;
    } cases[] = {
        {{0.01, 0.02, 0.001}, {L"100", L"1000", L"50"}, L"100", 0.01},
        {{0.000001, 0.5}, {L"1", L"2"}, L"1", 1.0},
        {{0.0, -2.0}, {L"1", L"1"}, L"1", 1.0},
        {{}, {L"1"}, L"1", 1.0},
    };
    for (const auto& offered : cases) {
        WatchedViewDlg dialog(offered.scales, false, &views, CDeviceOpt(), &layers);
        ASSERT_EQ(Run(dialog), IDOK);
        EXPECT_EQ(dialog.entries, offered.entries);
        EXPECT_EQ(dialog.selected, offered.selected);
        EXPECT_FALSE(dialog.scalesEnabled) << "the scale is not asked for";
        EXPECT_DOUBLE_EQ(dialog.GetScale(), offered.scale);
    }
}

TEST_F(DevViewDlg, TheRememberedScaleComesFirstAndTheChosenOneIsRemembered) {
    {
        // The inner scopes end one dialog before the next opens, so the second can know the choice
        // only from storage.
        WatchedViewDlg first({0.01}, true, &views, CDeviceOpt(), &layers);
        ASSERT_EQ(Run(first, {{L"156", L"100"}}), IDOK);
    }
    {
        WatchedViewDlg remembered({0.01, 0.002}, true, &views, CDeviceOpt(), &layers);
        ASSERT_EQ(Run(remembered), IDOK);
        EXPECT_EQ(remembered.selected, CString(L"100"));
    }
    // A dialog object of the same resource id reaches the same stored values, so the test can
    // plant a scale and read one back without showing a window.
    CAcUiDialog store(IDD_DEV_VIEW);
    // 500 is neither the first scale passed in nor the first entry, so finding it selected shows
    // that the stored value decides.
    ASSERT_TRUE(store.SetDialogData(L"Масштаб", L"500"));
    WatchedViewDlg dialog({0.01, 0.002}, true, &views, CDeviceOpt(), &layers);
    ASSERT_EQ(Run(dialog), IDOK);
    EXPECT_EQ(dialog.entries, (std::vector<CString>{L"100", L"500"}));
    EXPECT_EQ(dialog.selected, CString(L"500"));
    EXPECT_TRUE(dialog.scalesEnabled);

    WatchedViewDlg chosen({0.01, 0.002}, true, &views, CDeviceOpt(), &layers);
    ASSERT_EQ(Run(chosen, {{L"156", L"100"}}), IDOK);
    EXPECT_DOUBLE_EQ(chosen.GetScale(), 0.01);
    CString stored;
    ASSERT_TRUE(store.GetDialogData(L"Масштаб", stored));
    EXPECT_EQ(stored, CString(L"100"));
}

TEST_F(DevViewDlg, OkWithoutAViewGivesNoViewAndFullSize) {
    const std::vector<cdView> none;
    CDeviceOpt options;
    // The marker texts here and in the view's name show that a failed GetSelectedView writes to
    // neither output.
    options.layer = L"как было";
    WatchedViewDlg dialog({0.01}, true, &none, CDeviceOpt(), &layers);
    ASSERT_EQ(Run(dialog), IDOK);
    cdView view;
    view.name = L"не тронут";
    EXPECT_FALSE(dialog.GetSelectedView(view, options));
    EXPECT_EQ(view.name, CString(L"не тронут"));
    EXPECT_EQ(options.layer, CString(L"как было"));
    // Without a view the offered 0.01 is ignored and the scale falls back to 1.
    EXPECT_DOUBLE_EQ(dialog.GetScale(), 1.0);
}

TEST_F(DevViewDlg, OfTwoViewsOfOneNameTheFirstIsGiven) {
    CDeviceOpt options;
    options.layer = L"Устройства";
    WatchedViewDlg dialog({0.01}, false, &views, options, &layers);
    ASSERT_EQ(Run(dialog, {{L"137", L"Сверху"}}), IDOK);
    cdView view;
    CDeviceOpt given;
    ASSERT_TRUE(dialog.GetSelectedView(view, given));
    EXPECT_EQ(view.iconPath, CString(L"первый"));
    EXPECT_EQ(given.layer, CString(L"Устройства"));

    WatchedViewDlg cancelled({0.01}, false, &views, options, &layers);
    // A view is picked before the cancel, which shows that a selection counts only when OK
    // confirms it.
    platform::Interaction::instance().QueueDialogAnswer({L"Отмена", {{L"137", L"Сбоку"}}});
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancelled.GetSelectedView(view, given));
}

TEST_F(DevViewDlg, TheChosenViewShowsThePreviewOfItsDrawing) {
    // A minimal DXF with a thumbnail section: group 90 gives the length, 3 bytes, and group 310
    // the bytes in hexadecimal, so 424D01 must arrive as 0x42, 0x4D, 0x01.
    kest::testing::WriteBytes(
        folder / "view.dxf",
        "  0\r\nSECTION\r\n  2\r\nTHUMBNAILIMAGE\r\n 90\r\n3\r\n310\r\n424D01\r\n"
        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    views[1].iconPath = folder.Wide("view.dxf").c_str();
    WatchedViewDlg dialog({0.01}, false, &views, CDeviceOpt(), &layers);
    ASSERT_EQ(Run(dialog, {{L"137", L"Сбоку"}}), IDOK);
    EXPECT_EQ(dialog.preview, (std::vector<unsigned char>{0x42, 0x4D, 0x01}));
}

}  // namespace
