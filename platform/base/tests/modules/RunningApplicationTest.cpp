/*
 * Checks that nested scopes put the previous application's name back when they end, and that work
 * deferred inside nested commands runs once the outermost CommandExtent is destroyed, in the order
 * it was handed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/modules/RunningApplication.h"

namespace {

TEST(RunningApplication, ScopesNestAndGiveThePreviousApplicationBack) {
    EXPECT_EQ(platform::RunningApplication(), L"");
    {
        const platform::RunningApplicationScope outer(L"A.arx");
        {
            const platform::RunningApplicationScope inner(L"B.dbx");
            EXPECT_EQ(platform::RunningApplication(), L"B.dbx");
        }
        EXPECT_EQ(platform::RunningApplication(), L"A.arx");
    }
    EXPECT_EQ(platform::RunningApplication(), L"");
}

TEST(RunningApplication, DeferredWorkWaitsForTheOutermostCommandAndRunsInOrder) {
    std::vector<int> done;
    // With no command running the work is refused: 0 is missing from the final list, so it was
    // neither run at once nor kept.
    EXPECT_FALSE(platform::DeferToCommandEnd([&done] { done.push_back(0); }));
    {
        const platform::CommandExtent outer;
        EXPECT_TRUE(platform::CommandRuns());
        EXPECT_TRUE(platform::DeferToCommandEnd([&done] { done.push_back(1); }));
        {
            const platform::CommandExtent inner;
            EXPECT_TRUE(platform::DeferToCommandEnd([&done] { done.push_back(2); }));
        }
        // The inner extent has ended here, yet 1 and 2 still wait for `outer`.
        EXPECT_TRUE(done.empty());
    }
    EXPECT_FALSE(platform::CommandRuns());
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

}  // namespace
