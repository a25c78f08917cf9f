// Supports and a compensator laid on an overhead trace by the check module's session in the
// headless session, saved, read by ezdxf and opened again; an erased support brought back by
// U; a trace moved a metre up in the drawing opened again takes its supports and compensator
// with it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/profile-objects/tests/CheckModuleScript.h"

namespace {

struct Support {
    int code = 0;
    std::string handle, frame;
    double station = 0, mark = 0, height = 0;
    std::string count;
};

class ProfileSupportScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult Run(const std::string& lines,
                                     const std::vector<std::string>& more) const {
        return proftest::RunCheckScript(folder.Path(), lines, more);
    }

    // The supports of each listing, by code.
    static std::vector<std::map<int, Support>> Supports(const std::string& output) {
        std::vector<std::map<int, Support>> listings;
        for (const auto& lines : proftest::Listings(output, "PWSUPPORTS", "Support")) {
            listings.emplace_back();
            for (const std::string& line : lines) {
                std::istringstream fields(line);
                Support support;
                fields >> support.code >> support.handle >> support.frame >> support.station >>
                    support.mark >> support.height >> support.count;
                listings.back()[support.code] = support;
            }
        }
        return listings;
    }

    std::string Drawn() const {
        const std::string script = "PWDRAW\nPWPIPE\n" + templates + "\nPWSUPPORTS\n";
        const auto run = Run(script, {"--save", drawn});
        EXPECT_NE(run.output.find("Piped: traced=1 supported=1 fixed=1 compensated=1"),
                  std::string::npos)
            << run.output;
        return run.output;
    }

    kest::testing::TempFolder folder;
    std::string drawn = (folder / "drawn.dxf").string();
    std::string edited = (folder / "edited.dxf").string();
    std::string templates = (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны").string();
    proftest::TurnedFrame frame;
};

// The sliding support stands on the ground at 70 m (108.5) with a traverse 111 - 108.5 - 0.1
// metres up, 48 units at 1:50; the fixed one sits on the pipe at 80 m, the compensator at
// 60 m.
TEST_F(ProfileSupportScript, SupportsAreSavedReadByEzdxfAndComeBackOnTheirFrame) {
    const auto made = Supports(Drawn());
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0].size(), 3u);
    const Support& sliding = made[0].at(106);
    EXPECT_NEAR(sliding.station, 70.0, 1e-6);
    EXPECT_NEAR(sliding.mark, 108.5, 1e-6);
    EXPECT_NEAR(sliding.height, 48.0, 1e-6);
    EXPECT_EQ(sliding.count, "траверс-1");
    const Support& fixed = made[0].at(107);
    EXPECT_NEAR(fixed.station, 80.0, 1e-6);
    EXPECT_NEAR(fixed.mark, 111.0, 1e-6);
    EXPECT_EQ(fixed.frame, sliding.frame);
    const Support& jack = made[0].at(121);
    EXPECT_NEAR(jack.station, 60.0, 1e-6);
    EXPECT_NEAR(jack.mark, 111.0, 1e-6);

    const auto reopened = Supports(Run("PWSUPPORTS\n", {"--open", drawn}).output);
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0].at(106).handle, sliding.handle);
    EXPECT_NEAR(reopened[0].at(106).height, 48.0, 1e-6);
    EXPECT_EQ(reopened[0].at(107).handle, fixed.handle);
    EXPECT_EQ(reopened[0].at(121).handle, jack.handle);

    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py", "shapes",
         drawn, "1000", "2000", "30", "0.002", "0.02", "100", sliding.handle, fixed.handle,
         jack.handle});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // The sliding support's block shows its traverses through an anonymous copy.
    const std::string& output = read.output;
    EXPECT_NE(output.find(" 70.000000 108.500000 ordinate True\n"), std::string::npos) << output;
    EXPECT_NE(output.find("insert WL_PROF_FIXED_SUPPORT 80.000000 111.000000 ordinate True\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(" 60.000000 111.000000 ordinate False\n"), std::string::npos) << output;
}

TEST_F(ProfileSupportScript, AnErasedSupportComesBackWithUAndIsSavedSo) {
    const auto made = Supports(Drawn());
    ASSERT_EQ(made.size(), 1u);
    // On the first traverse, 48 units above the block's insertion point and beside its post.
    const double along = 70.0 * 2.0, rise = 8.5 * 20.0;
    const std::string sliding = std::to_string(frame.bx + along * std::cos(frame.turn) -
                                               rise * std::sin(frame.turn) + 0.5) +
                                "," +
                                std::to_string(frame.by + along * std::sin(frame.turn) +
                                               rise * std::cos(frame.turn) + 48.0);
    const auto run = Run("ERASE\n" + sliding + "\n\nPWSUPPORTS\nU\nPWSUPPORTS\n",
                         {"--open", drawn, "--save", edited});
    const auto listings = Supports(run.output);
    ASSERT_EQ(listings.size(), 2u) << run.output;
    EXPECT_EQ(listings[0].count(106), 0u);
    EXPECT_EQ(listings[0].size(), 2u);
    ASSERT_EQ(listings[1].count(106), 1u);
    EXPECT_EQ(listings[1].at(106).handle, made[0].at(106).handle);
    EXPECT_NEAR(listings[1].at(106).height, 48.0, 1e-6);

    const auto saved = Supports(Run("PWSUPPORTS\n", {"--open", edited}).output);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].size(), 3u);
}

// A metre up is 20 units along the frame's ordinate. The sliding support stays on the ground
// with a traverse 20 units longer; the fixed support and the compensator ride on the pipe.
TEST_F(ProfileSupportScript, SupportsAndTheCompensatorFollowAMovedTrace) {
    const auto made = Supports(Drawn());
    ASSERT_EQ(made.size(), 1u);
    const std::string up = std::to_string(-20.0 * std::sin(frame.turn)) + "," +
                           std::to_string(20.0 * std::cos(frame.turn));
    const auto run = Run("PWTEMPLATES\n" + templates + "\nMOVE\n" + frame.At(50.0, 111.0) +
                             "\n\n0,0\n" + up + "\nPWSUPPORTS\n",
                         {"--open", drawn, "--save", edited});
    const auto moved = Supports(run.output);
    ASSERT_EQ(moved.size(), 1u) << run.output;
    ASSERT_EQ(moved[0].size(), 3u) << run.output;
    EXPECT_NEAR(moved[0].at(106).mark, 108.5, 1e-6);
    EXPECT_NEAR(moved[0].at(106).height, 68.0, 1e-6);
    EXPECT_NEAR(moved[0].at(107).mark, 112.0, 1e-6);
    EXPECT_NEAR(moved[0].at(121).mark, 112.0, 1e-6);

    const auto saved = Supports(Run("PWSUPPORTS\n", {"--open", edited}).output);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NEAR(saved[0].at(106).height, 68.0, 1e-6);

    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py", "shapes",
         edited, "1000", "2000", "30", "0.002", "0.02", "100", made[0].at(106).handle,
         made[0].at(107).handle, made[0].at(121).handle});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    const std::string& output = read.output;
    EXPECT_NE(output.find(" 70.000000 108.500000 ordinate True\n"), std::string::npos) << output;
    EXPECT_NE(output.find("insert WL_PROF_FIXED_SUPPORT 80.000000 112.000000 ordinate True\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(" 60.000000 112.000000 ordinate False\n"), std::string::npos) << output;
}

}  // namespace
