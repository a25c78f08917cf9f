#pragma once
// The Python scripts of the plug-in's test folders, run with Debian's interpreter.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"

namespace plancommandstest {

// The output of the script in `folder`'s tests (a folder of the plug-in, such as
// "plan-commands"); a failing run fails the test.
inline std::string RunFolderScript(const char* folder, const char* script,
                                   const std::vector<std::string>& arguments) {
    const std::filesystem::path path =
        std::filesystem::path(KEST_TEST_DATA) / "../../.." / folder / "tests" / script;
    std::vector<std::string> command{"/usr/bin/python3", path.lexically_normal().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram(command, std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return result.output;
}

}  // namespace plancommandstest
