/*
 * Runs the host with short WIPEOUT scripts and checks the frames setting they leave. The
 * parameterised test has the host save a drawing and reads the setting back in its own process, so
 * both the command and the storing are covered. A separate test checks the message given for
 * another option.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

struct FramesCase {
    const char* script;
    bool shown;
};

// The test framework calls this to describe a case. Line breaks become blanks to keep the
// description on one line: "WIPEOUT\nF\nOFF\n" prints as "WIPEOUT F OFF ".
void PrintTo(const FramesCase& c, std::ostream* out) {
    std::string lines = c.script;
    std::replace(lines.begin(), lines.end(), '\n', ' ');
    *out << lines;
}

class WipeoutFrames : public testing::TestWithParam<FramesCase> {};

TEST_P(WipeoutFrames, AreSwitchedByTheCommandAndSaved) {
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "run.scr", GetParam().script);
    const std::string out = (folder / "out.dxf").string();
    const auto result = kest::testing::RunProgram(
        {KEST_CADHOST, "--script", (folder / "run.scr").string(), "--save", out});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Starts without default content, because readDwgFile fills the database.
    AcDbDatabase saved(false);
    ASSERT_EQ(saved.readDwgFile(platform::Utf8ToWide(out).c_str()), Acad::eOk);
    EXPECT_EQ(platform::db::WipeoutFramesShown(saved), GetParam().shown);
}

// The last case answers the second prompt with an empty line, which keeps the current OFF, so the
// frames stay hidden.
INSTANTIATE_TEST_SUITE_P(Scripts, WipeoutFrames,
                         testing::Values(FramesCase{"WIPEOUT\nF\nOFF\n", false},
                                         FramesCase{"_wipeout\n_f\n_off\n", false},
                                         FramesCase{"WIPEOUT\nF\nOFF\nWIPEOUT\nFrames\nON\n", true},
                                         FramesCase{"WIPEOUT\nF\nOFF\nWIPEOUT\nF\n\n", false}));

TEST(WipeoutCommand, OffersOnlyItsFramesOption) {
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "run.scr", "WIPEOUT\nP\n");
    const auto result =
        kest::testing::RunProgram({KEST_CADHOST, "--script", (folder / "run.scr").string()});
    EXPECT_NE(result.output.find("Only the Frames option is offered here."), std::string::npos)
        << result.output;
}

}  // namespace
