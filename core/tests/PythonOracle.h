#pragma once
// Runs one of the tests' Python scripts with Debian's interpreter (another python on PATH
// may lack its modules), giving it a text on standard input and taking what it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"

namespace coretest {

inline std::string RunPython(const std::string& script, const std::vector<std::string>& args = {},
                             const std::string& input = {}) {
    std::vector<std::string> command{
        "/usr/bin/python3",
        (std::filesystem::path(KEST_TEST_DATA).parent_path() / script).string()};
    command.insert(command.end(), args.begin(), args.end());
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram(command, std::chrono::seconds(120), input);
    EXPECT_TRUE(result.ran) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    return result.output;
}

}  // namespace coretest
