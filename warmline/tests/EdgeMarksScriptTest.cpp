// The developers' test of the marks between two points of a trace ("тестПользовательский" of
// WL_TEST_CMDS) on a project's ezdxf plan that no profile gives elevations.

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class EdgeMarksScript : public warmlinetest::ProjectSession {};

// The pipe has no elevations to give: the test says so and prints the marks it started from.
TEST_F(EdgeMarksScript, WithoutProfilesTheMarksAreNotFoundAndSaySo) {
    const kest::testing::ProgramResult written = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/explication_plan.py", "plan",
         listed.string(), "0,0"});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const kest::testing::ProgramResult run =
        Command("WL_TEST_CMDS", listed, "Кварцтест\nтестПользовательский\n5,0\n15,0\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Укажите точку на трассе:5,0\nУкажите вторую точку на трассе:15,0"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\nОшибка при поиске отметок по двум точкмам!\nStartMark: "
                              "0.000000\nEndMark: 0.000000"),
              std::string::npos)
        << run.output;
}

}  // namespace
