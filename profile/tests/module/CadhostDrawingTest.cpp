/*
 * Takes a profile through a full round trip between separate processes: one cadhost session draws
 * and saves it, a Python script reads the saved graphics, and a second session loads it back. The
 * steps share only the drawing file and the frame's handle, which the first session prints. Each
 * step needs the one before it, so a failed exit code ends the test at once, while differences in
 * the output are reported together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

// Runs a script in the headless session with the profile check module loaded; the session
// lies beside the test program.
kest::testing::ProgramResult RunSession(const std::filesystem::path& folder,
                                        const std::string& script,
                                        const std::vector<std::string>& options) {
    // The file name is fixed, so a later session in the same folder overwrites the script of the
    // earlier one. That works because the sessions run one after the other.
    const std::filesystem::path file = folder / "profile.scr";
    kest::testing::WriteBytes(file, script);
    std::error_code error;
    // The link is Linux's path to the running program. If it can't be read, the error code keeps
    // the call from throwing and the path shrinks to a bare "cadhost".
    const std::filesystem::path session =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
    std::vector<std::string> command{session.string(), "--load", PROFILE_CHECK_MODULE, "--script",
                                     file.string()};
    command.insert(command.end(), options.begin(), options.end());
    return kest::testing::RunProgram(command);
}

// Returns the rest of the line after the first match of the key, or an empty string if the key is
// absent. A last line without a newline works too, as substr cuts the oversized count to the end
// of the text.
std::string After(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    if (at == std::string::npos) return {};
    const size_t start = at + key.size();
    return text.substr(start, text.find('\n', start) - start);
}

// The session draws the profile and saves; ezdxf reads the saved graphics, and a second
// session loads the profile from the file.
TEST(CadhostDrawingTest, ADrawnProfileIsSavedAsDrawnAndLoadsBackTheSame) {
    const dbtest::TempFolder folder;
    const std::string drawing = (folder / "profile.dxf").string();
    const auto drawn = RunSession(folder.Path(), "PRDRAW\n", {"--save", drawing});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output << drawn.errors;
    EXPECT_NE(drawn.output.find("Drawn: stored=1 ordinate=1 note=1 dimension=1 block=1"),
              std::string::npos)
        << drawn.output;
    const std::string handle = After(drawn.output, "Profile: ");
    ASSERT_FALSE(handle.empty()) << drawn.output;

    const auto read = dbtest::RunScript(
        "profile_oracle.py",
        {"graphics", drawing, handle, "KEST_WL", "1000", "2000", "30", "0.002", "0.02", "100"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // The first four literals join into one string, so the red line's heading and its vertices
    // must follow each other in exactly this order. The other entries may stand anywhere. The
    // insert's 30 is the frame's turn of pi / 6 in degrees.
    const char* expected[] = {
        "ground RED_LINE Проект code 37 frame 1\nvertex RED_LINE Проект 0.000000 105.000000\n"
        "vertex RED_LINE Проект 100.000000 110.000000\n"
        "vertex RED_LINE Проект 300.000000 108.000000\n",
        "ground BLACK_LINE Факт code 38 frame 1\n",
        "vertex WATER_LEVEL - 300.000000 106.000000\n",
        "vertex FROZEN_DEPTH - 300.000000 106.500000\n",
        "rule text 101.00\n",
        "rule text 120.00\n",
        "ordinate code 36 50.000000 106.000000\n",
        "dimension 100.000000000\n",
        "insert РАМКА_ПРОФИЛЯ 30.000000000\n",
    };
    for (const char* line : expected)
        EXPECT_NE(read.output.find(line), std::string::npos) << line << read.output;
    // Stored twice, yet one polyline per line name.
    size_t grounds = 0;
    for (size_t at = read.output.find("ground "); at != std::string::npos;
         at = read.output.find("ground ", at + 1))
        ++grounds;
    EXPECT_EQ(grounds, 2u) << read.output;

    // The script's second line answers the handle prompt of PRLOAD.
    const auto loaded = RunSession(folder.Path(), "PRLOAD\n" + handle + "\n", {"--open", drawing});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output << loaded.errors;
    // These are compared as text with six decimals. PRLOAD prints values under 5e-7 in size as
    // plain 0, so a station of -1e-12 from the turned frame can't turn up as -0.000000 and spoil
    // the match.
    const char* values[] = {
        "Loaded: 1",
        "Name: Профиль 1",
        "red Проект 0.000000 105.000000 100.000000 110.000000 300.000000 108.000000",
        "black Факт 0.000000 104.000000 150.000000 106.000000 300.000000 107.000000",
        "Levels: 2.000000 1.500000",
        "Entities: red=1 black=1",
    };
    for (const char* value : values)
        EXPECT_NE(loaded.output.find(value), std::string::npos) << value << loaded.output;
}

}  // namespace
