/*
 * Checks that CCmdTarget objects share one wait cursor depth and that the class takes part in
 * runtime type checks. The depth outlives the objects, so the tests bring it back to zero.
 */
#include <gtest/gtest.h>

#include "platform/base/modules/CmdTarget.h"

namespace {

TEST(CmdTarget, WaitCursorsOfAllTargetsNestInOneCount) {
    CCmdTarget first;
    CCmdTarget second;
    ASSERT_EQ(platform::WaitCursorDepth(), 0);
    first.BeginWaitCursor();
    second.BeginWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 2);
    first.EndWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 1);
    second.EndWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

TEST(CmdTarget, AnEndWithoutABeginLeavesTheCountAtZero) {
    CCmdTarget target;
    // Had this taken the depth to -1, the begin below would give 0 instead of 1.
    target.EndWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
    target.BeginWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 1);
    target.EndWaitCursor();
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

TEST(CmdTarget, IsAnObjectOfItsOwnRuntimeClass) {
    const CCmdTarget target;
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(CObject)));
}

}  // namespace
