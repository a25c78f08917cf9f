#pragma once
// Runs a check in a new run of the test program, for behaviour that depends
// on what the module has done before in the process (parameter lists built
// once, captions at start-up). The check's failures show in its output.

#include <gtest/gtest.h>

#include <cstdlib>

namespace kest::devices::testing {

template <class Check>
void InFreshProcess(Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace kest::devices::testing
