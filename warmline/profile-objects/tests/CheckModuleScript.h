#pragma once
// The profile check module in the headless session: a script typed into cadhost, the lines
// its commands print, and the drawing points of its frame (base point (1000, 2000), turned by
// 30°, 1:500 along, 1:50 up, horizon 100).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"

namespace proftest {

struct TurnedFrame {
    double bx = 1000.0, by = 2000.0;
    double turn = std::numbers::pi / 6;

    // The drawing point of station s and mark z, as typed in a script.
    std::string At(double station, double mark) const {
        const double along = station * 0.002 * 1000.0, up = (mark - 100.0) * 0.02 * 1000.0;
        char text[64];
        std::snprintf(text, sizeof text, "%.9f,%.9f",
                      bx + along * std::cos(turn) - up * std::sin(turn),
                      by + along * std::sin(turn) + up * std::cos(turn));
        return text;
    }
};

// The script run by cadhost with the check module loaded, with the further arguments
// (--open, --save) after it; the script file is written into the folder.
inline kest::testing::ProgramResult RunCheckScript(const std::filesystem::path& folder,
                                                   const std::string& lines,
                                                   const std::vector<std::string>& more) {
    kest::testing::WriteBytes(folder / "run.scr", lines);
    std::vector<std::string> command = {KEST_CADHOST, "--load", KEST_PROFILE_CHECK_MODULE,
                                        "--script", (folder / "run.scr").string()};
    command.insert(command.end(), more.begin(), more.end());
    auto run = kest::testing::RunProgram(command, std::chrono::seconds(120));
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    return run;
}

// For each run of the command, the lines it printed that begin with the word, the word and
// its space dropped.
inline std::vector<std::vector<std::string>> Listings(const std::string& output,
                                                      const std::string& command,
                                                      const std::string& word) {
    std::vector<std::vector<std::string>> listings;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Command: " + command, 0) == 0) listings.emplace_back();
        if (line.rfind(word + " ", 0) == 0 && !listings.empty())
            listings.back().push_back(line.substr(word.size() + 1));
    }
    return listings;
}

// The same, each line parsed into a row.
template <class Parse>
auto ParsedListings(const std::string& output, const std::string& command, const std::string& word,
                    Parse parse) {
    std::vector<std::vector<decltype(parse(std::string()))>> listings;
    for (const auto& lines : Listings(output, command, word)) {
        listings.emplace_back();
        for (const std::string& line : lines) listings.back().push_back(parse(line));
    }
    return listings;
}

}  // namespace proftest
