#pragma once
// Runs one of this folder's Python oracles on cases written as JSON and gives what it printed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace planmodeltest {

inline std::string RunOracle(const char* script, const std::string& json) {
    const kest::testing::TempFolder folder;
    const auto input = folder / "cases.json";
    std::ofstream(input, std::ios::binary) << json;
    const auto path = std::filesystem::path(KEST_PLAN_FIXTURE).parent_path().parent_path() /
                      "plan-model/tests" / script;
    const auto run = kest::testing::RunProgram({"/usr/bin/python3", path.string(), input.string()},
                                               std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.output;
}

}  // namespace planmodeltest
