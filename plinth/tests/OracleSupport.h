#pragma once
// Runs one of the tests' Python scripts with Debian's interpreter (another python on PATH
// may lack ezdxf) on a JSON file of expected values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace plinthtest {

// `script` relative to this folder. Fails the test with what the script printed.
inline void ExpectScriptAgrees(const std::string& script, const std::string& json,
                               std::vector<std::string> arguments = {}) {
    kest::testing::TempFolder folder;
    const std::filesystem::path checks = folder / "checks.json";
    std::ofstream(checks, std::ios::binary) << json;
    std::vector<std::string> command{
        "/usr/bin/python3",
        (std::filesystem::path(KEST_TEST_DATA).parent_path() / script).string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.push_back(checks.string());
    const kest::testing::ProgramResult result =
        kest::testing::RunProgram(command, std::chrono::seconds(120));
    EXPECT_TRUE(result.ran) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace plinthtest
