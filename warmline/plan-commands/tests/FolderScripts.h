#pragma once
// The Python scripts of this folder, run with Debian's interpreter.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"

namespace plancommandstest {

// The script's output; a failing run fails the test.
inline std::string RunFolderScript(const char* script, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/bin/python3", (std::filesystem::path(KEST_TEST_DATA) /
                                                          "../../../plan-commands/tests" / script)
                                                             .lexically_normal()
                                                             .string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram(command, std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

}  // namespace plancommandstest
