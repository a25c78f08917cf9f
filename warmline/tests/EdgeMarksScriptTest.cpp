// The developers' test of the marks between two points of a trace ("тестПользовательский" of
// WL_TEST_CMDS) on a project's ezdxf plan: without a profile, and with a profile drawing whose
// traces give the pipe's marks, checked against numpy's interpolation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// The plan route (0,0)-(20,0)-(20,60)-(40,60) follows the frame the check module draws; ezdxf
// adds the profile's further traces and writes the plan.
class ProfileEdgeMarksScript : public EdgeMarksScript {
protected:
    void SetUp() override {
        EdgeMarksScript::SetUp();
        Script("PWDRAW");
        const auto framed = Run(KEST_PROFILE_CHECK_MODULE, {"--save", drawn.string()});
        ASSERT_EQ(framed.exitCode, 0) << framed.output << framed.errors;
        const auto written =
            kest::testing::RunProgram({"/usr/bin/python3", kMarks, "write", drawn.string(),
                                       profile.string(), listed.string()});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        WriteProject("", {profile});
    }

    static constexpr const char* kMarks = KEST_TEST_SCRIPTS "/profile_marks.py";
    std::filesystem::path drawn = folder / "рамка.dxf";
    std::filesystem::path profile = project / "профиль.dxf";
};

// The number printed after the label, or NaN without it.
double Printed(const std::string& output, const std::string& label) {
    const std::size_t at = output.rfind(label);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(output.c_str() + at + label.size(), nullptr);
}

TEST_F(ProfileEdgeMarksScript, TheMarksAtTwoPointsAreThePipesAtTheirStations) {
    struct Case {
        const char* first;
        const char* second;
    };
    // Along the first edge over its inner break, the same backwards, inside the middle edge
    // (the frame's own trace), and up to the route's end. Then the vertical step at (20,60):
    // one point given twice gives the marks on both sides, and a point at the step takes the
    // mark on the side of the other point, from either edge.
    const Case cases[] = {{"5 0", "15 0"},    {"15 0", "5 0"},    {"20 10", "20 50"},
                          {"30 60", "40 60"}, {"20 60", "20 60"}, {"30 60", "20 60"},
                          {"20 50", "20 60"}};
    for (const Case& c : cases) {
        const std::string first = std::string(c.first), second = std::string(c.second);
        auto typed = [](std::string point) { return point.replace(point.find(' '), 1, ","); };
        const auto run = Command(
            "WL_TEST_CMDS", listed,
            "Кварцтест\nтестПользовательский\n" + typed(first) + "\n" + typed(second) + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        std::vector<std::string> oracle = {"/usr/bin/python3", kMarks, "marks"};
        for (const std::string& point : {first, second}) {
            oracle.push_back(point.substr(0, point.find(' ')));
            oracle.push_back(point.substr(point.find(' ') + 1));
        }
        const auto expected = kest::testing::RunProgram(oracle);
        ASSERT_EQ(expected.exitCode, 0) << expected.errors;
        EXPECT_EQ(run.output.find("Ошибка при поиске отметок"), std::string::npos)
            << c.first << " " << c.second << run.output;
        for (const char* label : {"StartMark: ", "EndMark: "})
            EXPECT_NEAR(Printed(run.output, label), Printed(expected.output, label), 1e-5)
                << c.first << " " << c.second << " " << label << run.output;
    }
}

}  // namespace
