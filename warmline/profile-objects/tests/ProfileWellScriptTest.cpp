// A well laid by the check module in the headless session: saved, read by ezdxf as its open
// outline with its map and links, and opened again with its depth and radius read back from
// the outline.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Well {
    std::string handle, frame;
    double station = 0, mark = 0, depth = 0, radius = 0;
    std::string ordinate, noteLine, left, right;
};

class ProfileWellScript : public ::testing::Test {
protected:
    std::vector<Well> Listed(const std::string& lines, const std::vector<std::string>& more) {
        const auto run = proftest::RunCheckScript(folder.Path(), lines, more);
        const auto listings =
            proftest::ParsedListings(run.output, "PWWELLS", "Well", [](const std::string& line) {
                std::istringstream fields(line);
                Well w;
                fields >> w.handle >> w.frame >> w.station >> w.mark >> w.depth >> w.radius >>
                    w.ordinate >> w.noteLine >> w.left >> w.right;
                return w;
            });
        EXPECT_EQ(listings.size(), 1u) << run.output;
        return listings.empty() ? std::vector<Well>() : listings[0];
    }

    static std::string Read(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {
            "/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto read = kest::testing::RunProgram(command);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
};

// The frame of the check module: base (1000, 2000), 30°, scales 1:500 and 1:50, horizon 100;
// its design line lies at 106.25 at 25 m, over the trace from 10 to 40 m.
TEST_F(ProfileWellScript, AWellIsSavedReadByEzdxfAndComesBackFromItsOutline) {
    const auto made = Listed("PWDRAW\nPWWELL\nPWWELLS\n", {"--save", drawn});
    ASSERT_EQ(made.size(), 1u);
    const Well& w = made[0];
    EXPECT_NEAR(w.station, 25.0, 1e-6);
    EXPECT_NEAR(w.mark, 106.25, 1e-6);
    EXPECT_NEAR(w.depth, 1.86, 1e-6);
    for (const std::string* id : {&w.ordinate, &w.noteLine, &w.left, &w.right}) EXPECT_NE(*id, "-");

    const std::vector<std::string> frame = {"1000", "2000", "30", "0.002", "0.02", "100"};
    std::vector<std::string> stored = {"drawing", drawn};
    stored.insert(stored.end(), frame.begin(), frame.end());
    stored.insert(stored.end(), {w.frame, w.handle});
    const std::string map = Read(stored);
    // Open, from the ground down 1.86 m and back, the diameter of 2 m wide.
    EXPECT_NE(map.find("object 109\nline 24.000000 106.250000 24.000000 104.390000 26.000000 "
                       "104.390000 26.000000 106.250000\n"),
              std::string::npos)
        << map;
    EXPECT_NE(map.find("map name ТК-1\n"), std::string::npos) << map;
    EXPECT_NE(map.find("map Радиус 1000"), std::string::npos) << map;
    EXPECT_EQ(map.find("map Длина"), std::string::npos) << map;
    EXPECT_EQ(
        Read({"links", drawn, w.handle, "ORDINATE", "NOTE_LINE", "LEFT_DEPTH", "RIGHT_DEPTH"}),
        "link ORDINATE " + w.ordinate + "\nlink NOTE_LINE " + w.noteLine + "\nlink LEFT_DEPTH " +
            w.left + "\nlink RIGHT_DEPTH " + w.right + "\n");

    const auto reopened = Listed("PWWELLS\n", {"--open", drawn});
    ASSERT_EQ(reopened.size(), 1u);
    const Well& again = reopened[0];
    EXPECT_EQ(again.handle, w.handle);
    EXPECT_EQ(again.frame, w.frame);
    EXPECT_NEAR(again.station, 25.0, 1e-6);
    EXPECT_NEAR(again.depth, 1.86, 1e-6);
    EXPECT_NEAR(again.radius, 1000.0, 1e-6);
    EXPECT_EQ(again.ordinate, w.ordinate);
    EXPECT_EQ(again.noteLine, w.noteLine);
    EXPECT_EQ(again.right, w.right);
}

}  // namespace
