/*
 * Runs the host program on a script of user commands with the test plug-in loaded, and compares
 * what the plug-in reports after each step with the number of live entities expected. The script
 * and the expected list are built side by side, so one FRAMECHECK answers to one entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

std::filesystem::path Cadhost() {
    std::error_code error;
    // The host is expected beside the test's own executable. If the link cannot be read, the path
    // is just "cadhost", relative to the current folder.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// What each FRAMECHECK of the run printed, in order.
std::vector<std::string> Checks(const std::string& output) {
    std::vector<std::string> checks;
    // A last line without a newline is still taken whole, since substr cuts an oversized count at
    // the end of the text.
    for (size_t at = output.find("FRAMES "); at != std::string::npos;
         at = output.find("FRAMES ", at + 1))
        checks.push_back(output.substr(at, output.find('\n', at) - at));
    return checks;
}

std::string InStep(int count) {
    const std::string n = std::to_string(count);
    return "FRAMES " + n + " held, " + n + " live, in step, all reacting";
}

// A plug-in's collection, applied at each command's end as a drawing state does, holds
// exactly the live entities of its kind after each of the user's commands.
TEST(FrameSession, TheCollectionFollowsTheCommandsOfTheUser) {
    kest::testing::TempFolder folder;
    // The number is the count after the step, so a U that takes back a MOVE leaves it at 2. U and
    // REDO act on the step before although a FRAMECHECK ran in between, so the check must not
    // count as a step to undo.
    const struct {
        const char* lines;
        int live;
    } steps[] = {
        {"FRAMEADD\n", 1},
        {"COPY\nL\n\n0,0\n0,5\n", 2},
        {"COPY\nL\n\n0,0\n0,5\n", 3},
        {"COPY\nL\n\n0,0\n0,5\n", 4},
        {"U\n", 3},
        {"U\n", 2},
        {"U\n", 1},
        {"ERASE\nL\n\n", 0},
        {"U\n", 1},
        {"REDO\n", 0},
        {"U\n", 1},
        {"COPY\nL\n\n0,0\n0,5\n", 2},
        {"MOVE\nALL\n\n0,0\n5,0\n", 2},
        {"ERASE\nALL\n\n", 0},
        {"U\n", 2},
        {"U\n", 2},
        {"REDO\n", 2},
        {"U\n", 2},
        {"U\n", 1},
        {"REDO\n", 2},
    };
    std::string script = "FRAMESTART\nFRAMECHECK\n";
    std::vector<std::string> expected = {InStep(0)};
    for (const auto& step : steps) {
        script += std::string(step.lines) + "FRAMECHECK\n";
        expected.push_back(InStep(step.live));
    }
    kest::testing::WriteBytes(folder / "frames.scr", script);
    const auto result = kest::testing::RunProgram({Cadhost().string(), "--load", KEST_FRAME_MODULE,
                                                   "--script", (folder / "frames.scr").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Checks(result.output), expected) << result.output;
}

}  // namespace
