#pragma once
// A check run in a child process, which must come back from it: a call that ended the process
// with success would pass unseen in the test program itself.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace warmlinetest {

// `check` names what went wrong, or nothing.
inline void ExpectComesBack(const std::function<std::string()>& check) {
    constexpr int kCameBack = 3;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string wrong = check();
            std::fprintf(stderr, "%s\n", wrong.c_str());
            std::_Exit(wrong.empty() ? kCameBack : 1);
        },
        ::testing::ExitedWithCode(kCameBack), "");
}

}  // namespace warmlinetest
