/*
 * Checks the status bar's progress meter and the list of default context menus, neither of which
 * needs an editor session here. Both keep state outside the tests, so each test ends by undoing
 * its own: the meter is restored and its observer removed, and both menus are taken off the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/StatusBarProgress.h"

namespace {

TEST(StatusBarProgress, AMeterStartsMovesWithinItsRangeAndEndsWithTheRestore) {
    std::vector<std::wstring> heard;
    // The lambda refers to the local vector, so the observer is reset before the test returns.
    platform::ed::SetProgressMeterObserver([&heard](const platform::ed::ProgressMeter& meter) {
        heard.push_back((meter.shown ? L"start " : L"end ") + meter.label + L" " +
                        std::to_wstring(meter.position));
    });
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"Loading", 0, 50), 0);
    struct Step {
        int pos;
        int expected;
    };
    // A negative position moves the meter on by its size, others set it, and the result stops at
    // 50: -1 gives 1, -3 gives 4, 99 gives 50 and a further -1 stays there.
    for (const Step step :
         {Step{-1, 1}, Step{-3, 4}, Step{20, 20}, Step{99, 50}, Step{-1, 50}, Step{0, 0}}) {
        EXPECT_EQ(acedSetStatusBarProgressMeterPos(step.pos), 0);
        EXPECT_EQ(platform::ed::StatusBarProgressMeter().position, step.expected) << step.pos;
    }
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"Drawing", 10, 5), -1) << "an empty range";
    EXPECT_EQ(platform::ed::StatusBarProgressMeter().label, L"Loading");
    // The loop left the meter at 0, so this brings it to 2, the position the end message reports.
    acedSetStatusBarProgressMeterPos(-2);
    acedRestoreStatusBar();
    // No meter is left to end, so the observer hears nothing more.
    acedRestoreStatusBar();
    EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(3), -1) << "no meter shows";
    // Moves and the refused second meter are not reported.
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"start Loading 0", L"end Loading 2"}));
    platform::ed::SetProgressMeterObserver(nullptr);
}

class NoMenu : public AcEdUIContext {
public:
    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) override { return nullptr; }
    void onCommand(Adesk::UInt32) override {}
};

TEST(DefaultContextMenu, IsHeldOnceAndApartFromTheObjectMenus) {
    NoMenu first;
    NoMenu second;
    // Its address serves as the application's identity; a null one is refused.
    const int app = 0;
    EXPECT_FALSE(acedAddDefaultContextMenu(&first, nullptr));
    EXPECT_TRUE(acedAddDefaultContextMenu(&first, &app));
    EXPECT_FALSE(acedAddDefaultContextMenu(&first, &app));
    EXPECT_TRUE(acedAddDefaultContextMenu(&second, &app, L"App"));
    // Removal through the object menus does not reach a default menu.
    EXPECT_FALSE(acedRemoveObjectContextMenu(nullptr, &first));
    ASSERT_EQ(platform::ed::DefaultContexts().size(), 2u);
    EXPECT_EQ(platform::ed::DefaultContexts()[0].context, &first);
    EXPECT_EQ(platform::ed::DefaultContexts()[0].forClass, nullptr);
    EXPECT_TRUE(platform::ed::ObjectContextsFor(AcDbObjectIdArray()).empty());
    EXPECT_TRUE(acedRemoveDefaultContextMenu(&first));
    EXPECT_FALSE(acedRemoveDefaultContextMenu(&first));
    EXPECT_TRUE(acedRemoveDefaultContextMenu(&second));
    EXPECT_TRUE(platform::ed::DefaultContexts().empty());
}

}  // namespace
