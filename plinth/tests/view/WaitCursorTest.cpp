/*
 * Checks that a wait cursor object raises the platform's depth count for the length of its scope,
 * with nested objects adding up, and that one made over a null target leaves the count alone.
 */
#include <gtest/gtest.h>

#include "plinth/view/WaitCursor.h"

namespace {

using cmnCommonFuncs::CWaitCursor;

TEST(WaitCursor, EachScopeBeginsAndEndsOnce) {
    CCmdTarget target;
    CCmdTarget other;
    // The later counts are absolute, so the test has to start from zero.
    ASSERT_EQ(platform::WaitCursorDepth(), 0);
    {
        const CWaitCursor outer(&target);
        EXPECT_EQ(platform::WaitCursorDepth(), 1);
        {
            const CWaitCursor inner(&other);
            EXPECT_EQ(platform::WaitCursorDepth(), 2);
        }
        EXPECT_EQ(platform::WaitCursorDepth(), 1);
    }
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

TEST(WaitCursor, ANullTargetShowsNothing) {
    {
        const CWaitCursor none(nullptr);
        EXPECT_EQ(platform::WaitCursorDepth(), 0);
    }
    EXPECT_EQ(platform::WaitCursorDepth(), 0);
}

}  // namespace
