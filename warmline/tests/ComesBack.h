#pragma once
// A check run in a child process, which must come back from it (see InFreshProcess).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/testing/FreshProcess.h"

namespace warmlinetest {

// `check` names what went wrong, or nothing.
inline void ExpectComesBack(const std::function<std::string()>& check) {
    kest::testing::InFreshProcess([&check] { EXPECT_EQ(check(), ""); });
}

}  // namespace warmlinetest
