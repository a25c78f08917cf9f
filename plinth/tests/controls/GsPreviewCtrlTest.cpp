/*
 * Checks the 3D preview control by the calls its view records and by the program's count of live
 * devices, views and models. Tests take a count or the length of the call list, send window
 * messages, and compare what was added. init has to run before there is a view, and destroying the
 * window gives view and device back. Two public flags change how the mouse is taken: one arms a
 * single zoom window, the other turns interaction off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/ui/dialogs/Dialog.h"
#include "plinth/controls/GsPreviewCtrl.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_PREVIEW_HOST;
constexpr UINT kPreview = IDC_PREVIEW;

using platform::gs::CallText;

class GsPreviewCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        // Taken before the control makes anything. The counts cover the whole program, so tests
        // compare differences and not absolute numbers.
        m_before = platform::gs::Live();
        ASSERT_TRUE(m_host.Create(kHost));
        ASSERT_TRUE(m_preview.SubclassDlgItem(kPreview, &m_host));
    }
    void TearDown() override { m_host.DestroyWindow(); }

    LRESULT Send(UINT message, WPARAM wParam, int x, int y) {
        return m_preview.SendMessage(message, wParam,
                                     MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    void Wheel(short delta) {
        // The wheel delta travels in the high word of wParam. The WORD cast keeps the bits of a
        // negative delta, which the receiver reads as signed.
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 50, 50);
    }
    // The view's calls from `from` on.
    std::vector<std::wstring> CallsFrom(size_t from) const {
        // The list grows for as long as the view lives, so a test notes its size before an action
        // and passes it here; `from` must not exceed the present size.
        const auto& calls = m_preview.view()->calls();
        return std::vector<std::wstring>(calls.begin() + static_cast<std::ptrdiff_t>(from),
                                         calls.end());
    }
    // The calls of one trackball step: roll and tilt bring the turning axis into place, the turn
    // follows, and then tilt and roll are undone in reverse order. Without the last two the view
    // would keep the help rotations.
    static std::vector<std::wstring> TrackballCalls(double rollAngle, double tilt, double turn) {
        return {CallText(L"roll", {rollAngle}), CallText(L"orbit", {0, tilt}),
                CallText(L"orbit", {turn, 0}), CallText(L"orbit", {0, -tilt}),
                CallText(L"roll", {-rollAngle})};
    }

    platform::gs::LiveGraphics m_before;
    CDialog m_host;
    CGsPreviewCtrl m_preview;
};

TEST_F(GsPreviewCtrlTest, InitMakesDeviceViewAndModelsOnce) {
    m_preview.init(nullptr, true);
    ASSERT_NE(m_preview.view(), nullptr);
    ASSERT_NE(m_preview.device(), nullptr);
    ASSERT_NE(m_preview.model(), nullptr);
    EXPECT_EQ(m_preview.device()->window(), m_preview.m_hWnd);
    EXPECT_EQ(m_preview.device()->width(), 100);
    EXPECT_EQ(m_preview.device()->views(), std::vector<AcGsView*>{m_preview.view()});
    const platform::gs::LiveGraphics live = platform::gs::Live();
    EXPECT_EQ(live.devices, m_before.devices + 1);
    EXPECT_EQ(live.views, m_before.views + 1);
    EXPECT_EQ(live.models, m_before.models + 2);  // the model and the direct one
    AcGsView* view = m_preview.view();
    // A second init must do nothing: the view is the same object and no further models are made.
    m_preview.init(nullptr, true);
    EXPECT_EQ(m_preview.view(), view);
    EXPECT_EQ(platform::gs::Live().models, live.models);
}

TEST_F(GsPreviewCtrlTest, EverythingIsReleasedWithTheWindowAndTheObject) {
    {
        // An own scope, so that both ends are covered: DestroyWindow drops view and device, and
        // the counts are compared after the object itself is gone.
        CGsPreviewCtrl preview;
        ASSERT_TRUE(preview.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &m_host, 2402));
        preview.init(nullptr, true);
        preview.DestroyWindow();
        EXPECT_EQ(preview.view(), nullptr);
        EXPECT_EQ(preview.device(), nullptr);
    }
    const platform::gs::LiveGraphics live = platform::gs::Live();
    EXPECT_EQ(live.devices, m_before.devices);
    EXPECT_EQ(live.views, m_before.views);
    EXPECT_EQ(live.models, m_before.models);
}

TEST_F(GsPreviewCtrlTest, AModelHandedInIsDestroyedByTheNextSetModelOrErasePreview) {
    // With false no model of its own is made, so model() is null until one is handed in.
    m_preview.init(nullptr, false);
    EXPECT_EQ(m_preview.model(), nullptr);
    AcGsManager* manager = acgsGetGsManager();
    // Counted after init, so the direct model is already included.
    const int models = platform::gs::Live().models;
    m_preview.setModel(manager->createAutoCADModel());
    // Replaces the first model, which the control must destroy: two were created, yet the count
    // below rises by one.
    m_preview.setModel(manager->createAutoCADModel());
    EXPECT_EQ(platform::gs::Live().models, models + 1);
    // The line belongs to the test, and the view just refers to it. erasePreview has to empty the
    // view's drawables as well as destroy the model.
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    m_preview.view()->add(line.get(), m_preview.model());
    m_preview.erasePreview();
    EXPECT_EQ(m_preview.model(), nullptr);
    EXPECT_TRUE(m_preview.view()->drawables().empty());
    EXPECT_EQ(platform::gs::Live().models, models);
    // One that clearAll leaves to its owner.
    AcGsModel* kept = manager->createAutoCADModel();
    m_preview.setModel(kept);
    m_preview.clearAll();
    EXPECT_EQ(platform::gs::Live().models, models);  // the direct model went, this one stays
    // clearAll has let go of this model without destroying it, so the test has to do so itself.
    manager->destroyAutoCADModel(kept);
    // The window still gives back its view and device.
    m_preview.DestroyWindow();
    EXPECT_EQ(platform::gs::Live().devices, m_before.devices);
    EXPECT_EQ(platform::gs::Live().views, m_before.views);
}

TEST_F(GsPreviewCtrlTest, TheWheelZoomsOutOrInAndRepaints) {
    m_preview.init(nullptr, true);
    const size_t from = m_preview.view()->calls().size();
    const int invalidations = platform::ui::InvalidationCount(m_preview.m_hWnd);
    // Just the sign counts: below zero the factor is 0.5, otherwise 1.5. A delta of 0 zooms like a
    // positive one, and 240 gives a single step, not two.
    Wheel(-120);
    Wheel(0);
    Wheel(240);
    EXPECT_EQ(CallsFrom(from), (std::vector<std::wstring>{L"zoom 0.5", L"zoom 1.5", L"zoom 1.5"}));
    // Each zoom invalidates the window and does not redraw the view directly, which is why the
    // calls above hold no update.
    EXPECT_EQ(platform::ui::InvalidationCount(m_preview.m_hWnd), invalidations + 3);
    m_preview.m_interactionOff = true;
    // The message still gets a non-zero answer, but no call reaches the view.
    EXPECT_NE(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 50, 50), 0);
    EXPECT_EQ(m_preview.view()->calls().size(), from + 3);
}

TEST_F(GsPreviewCtrlTest, DraggingTheLeftButtonTurnsTheViewAsATrackball) {
    m_preview.init(nullptr, true);
    // A 100-pixel viewport: centre (50, 50), trackball radius 40.
    const double tilt = std::acos(0.0) + 1.570796326795;
    // The shift is measured in radii: 20 / 40 = 0.5 gives asin(0.5), about 0.524 radians. 45 / 40
    // = 1.125 lies beyond the circle and is held at a quarter turn. The drag is level, so the roll
    // is 0.
    struct Case {
        int x;
        std::vector<std::wstring> calls;
    } cases[] = {
        // Twenty pixels right: the sphere point (0.5, 0, 0.866), a turn of asin(0.5).
        {70, TrackballCalls(0.0, tilt, std::asin(0.5))},
        // Beyond the circle the point lies on the equator: a quarter turn.
        {95, TrackballCalls(0.0, tilt, std::numbers::pi / 2)},
    };
    for (const Case& item : cases) {
        // Every case presses anew at the centre, as the turn is measured from there. The call
        // count is read after the press, so that the move alone is compared.
        Send(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
        const size_t from = m_preview.view()->calls().size();
        Send(WM_MOUSEMOVE, MK_LBUTTON, item.x, 50);
        EXPECT_EQ(CallsFrom(from), item.calls);
        Send(WM_LBUTTONUP, 0, item.x, 50);
    }
    // Pressing the button also gives the control the keyboard focus.
    EXPECT_EQ(CWnd::GetFocus(), &m_preview);
}

TEST_F(GsPreviewCtrlTest, TheMiddleButtonPansWithTheCursor) {
    m_preview.init(nullptr, true);
    // A copy from before the drag, as the pan moves the view's target.
    const AcGePoint3d target = m_preview.view()->target();
    Send(WM_MBUTTONDOWN, 0, 50, 50);
    Send(WM_MOUSEMOVE, 0, 60, 50);
    Send(WM_MBUTTONUP, 0, 60, 50);
    // A move after the release must not pan. If it did, the target would end at -0.3 instead of
    // -0.1.
    Send(WM_MOUSEMOVE, 0, 80, 50);
    // Ten of a hundred pixels of a field one unit wide: the camera goes a tenth left, so the
    // drawing follows the cursor to the right.
    EXPECT_NEAR(m_preview.view()->target().x - target.x, -0.1, 1e-12);
    EXPECT_NEAR(m_preview.view()->target().y - target.y, 0.0, 1e-12);
}

TEST_F(GsPreviewCtrlTest, AnArmedLeftDragZoomsToTheBandOnce) {
    m_preview.init(nullptr, true);
    // Holds for one drag: the release below clears it, and the next left drag orbits again.
    m_preview.m_zoomWindowArmed = true;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 30, 40);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 50, 60);
    const size_t from = m_preview.view()->calls().size();
    Send(WM_LBUTTONUP, 0, 50, 60);
    // View coordinates count y from the bottom of the 100-pixel viewport, so the band's corners
    // (10, 10) and (50, 60) become (10, 90) and (50, 40).
    EXPECT_EQ(CallsFrom(from), (std::vector<std::wstring>{CallText(L"zoomWindow", {10, 90, 50, 40}),
                                                          L"invalidate", L"update"}));
    EXPECT_FALSE(m_preview.m_zoomWindowArmed);
    // The band: drawn, drawn again to erase it, and drawn anew; dotted, XOR, not filled.
    const auto drawn = platform::ui::DrawnOutsidePaint(m_preview.m_hWnd);
    ASSERT_EQ(drawn.size(), 3u);
    // The second rectangle must equal the first exactly, since an XOR drawing vanishes when it is
    // repeated in the same place. Any other corner would leave traces on the picture.
    const CRect rects[] = {{10, 10, 30, 40}, {10, 10, 30, 40}, {10, 10, 50, 60}};
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, platform::ui::DrawnItem::Rectangle);
        const CRect& rect = drawn[i].rect;
        EXPECT_EQ(std::vector<LONG>({rect.left, rect.top, rect.right, rect.bottom}),
                  std::vector<LONG>({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom}))
            << i;
        // For these rectangles the record carries the pen style in `format` and the raster mode in
        // `fill`.
        EXPECT_EQ(drawn[i].format, static_cast<UINT>(PS_DOT));
        EXPECT_EQ(drawn[i].fill, static_cast<COLORREF>(R2_XORPEN));
        EXPECT_EQ(drawn[i].checked, 1);
    }
    // The next drag orbits again.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
    // Five is the length of one trackball step, so this drag has orbited and not zoomed.
    const size_t orbitFrom = m_preview.view()->calls().size();
    Send(WM_MOUSEMOVE, MK_LBUTTON, 70, 50);
    EXPECT_EQ(CallsFrom(orbitFrom).size(), 5u);
}

TEST_F(GsPreviewCtrlTest, WhileInteractionIsOffTheMouseIsIgnored) {
    m_preview.init(nullptr, true);
    m_preview.m_interactionOff = true;
    // Both buttons are tried against the same starting count, so a single orbit or pan call would
    // show.
    const size_t from = m_preview.view()->calls().size();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 70, 50);
    Send(WM_MBUTTONDOWN, 0, 50, 50);
    Send(WM_MOUSEMOVE, 0, 60, 50);
    EXPECT_EQ(m_preview.view()->calls().size(), from);
    // The control still answers as client area while its mouse handling is off.
    EXPECT_EQ(Send(WM_NCHITTEST, 0, 5, 5), HTCLIENT);
}

TEST_F(GsPreviewCtrlTest, PaintingRedrawsTheView) {
    ::SendMessageW(m_preview.m_hWnd, WM_PAINT, 0, 0);  // no view yet: nothing to do
    m_preview.init(nullptr, true);
    ::SendMessageW(m_preview.m_hWnd, WM_PAINT, 0, 0);
    // Exactly these two calls: the paint before init left nothing behind, and init itself records
    // none.
    EXPECT_EQ(m_preview.view()->calls(), (std::vector<std::wstring>{L"invalidate", L"update"}));
}

TEST_F(GsPreviewCtrlTest, TemporaryEntitiesAreDeletedAndCountedSkippingNulls) {
    EXPECT_EQ(m_preview.freeTempEntities(), 0);
    EXPECT_EQ(m_preview.addTempEntity(new AcDbLine), 1);
    // A null takes a place in the list, and the returned number is the new length, so it goes to
    // 2.
    EXPECT_EQ(m_preview.addTempEntity(nullptr), 2);
    EXPECT_EQ(m_preview.addTempEntity(new AcDbLine), 3);
    // Counts the entities really deleted, 2 of 3 places. The list is empty afterwards, so the
    // second call finds nothing and deletes nothing twice.
    EXPECT_EQ(m_preview.freeTempEntities(), 2);
    EXPECT_EQ(m_preview.freeTempEntities(), 0);
}

}  // namespace
