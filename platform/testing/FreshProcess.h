#pragma once
// Runs a check in a child of the test program, for behaviour that depends on what was done
// before in the process, or that may end it. The child must come back with its own code: a
// call that ended the process with success would pass unseen in the test program itself.
// The check's failures show in the child's output.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/testing/TempFolder.h"

namespace kest::testing {

template <class Check>
void InFreshProcess(Check check) {
    constexpr int kCameBack = 3;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            // Without the static destructors, which belong to the parent's run; the child's
            // own temporary folders go, as its test's destructors never run.
            std::fflush(nullptr);
            TempFolder::RemoveHeld();
            std::_Exit(::testing::Test::HasFailure() ? 1 : kCameBack);
        },
        ::testing::ExitedWithCode(kCameBack), "");
}

}  // namespace kest::testing
