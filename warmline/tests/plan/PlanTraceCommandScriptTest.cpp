// WL_TRACE in cadhost on a plan written by ezdxf (trace_command_plan.py) whose UCS is turned
// by 30°: the points typed in the UCS become segments at their world points, the dialog shows
// their length in metres, the snaps are back after the command, and "Указать" turns a line
// and a bulged polyline into chords, leaves the trace that was there and erases what it took
// over.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceCommandScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceCommandScript() : PlanScriptSession("trace_command_plan.py", "traces.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

// A world point as it is typed in the plan's UCS, turned by 30°.
std::string Typed(double x, double y) {
    const double turn = std::numbers::pi / 6;
    char text[64];
    std::snprintf(text, sizeof text, "%.9f,%.9f", x * std::cos(turn) + y * std::sin(turn),
                  -x * std::sin(turn) + y * std::cos(turn));
    return text;
}

TEST_F(PlanTraceCommandScript, PointsTypedInTheTurnedUcsGiveSegmentsAtTheirWorldPoints) {
    const std::string inspected = RunAndInspect("WL_TRACE\n\n0,0\n10,0\n10,10\n\n[OK]");
    EXPECT_NE(inspected.find("\"plain\": 2"), std::string::npos) << inspected;
    for (const char* ends :
         {"[[0.0, 0.0], [8.660254, 5.0]]", "[[8.660254, 5.0], [3.660254, 13.660254]]"})
        EXPECT_NE(inspected.find(ends), std::string::npos) << ends << "\n" << inspected;
}

// The branch's start typed to nine decimals in the turned UCS lies a rounding off the trace
// (0, -20)-(40, -20), on either side: the trace is split there all the same.
TEST_F(PlanTraceCommandScript, ABranchTypedInTheTurnedUcsSplitsItsTrunk) {
    for (const double x : {20.0, 13.0}) {
        const std::string inspected =
            RunAndInspect("WL_TRACE\n\n" + Typed(x, -20) + "\n" + Typed(x, -50) + "\n\n[OK]");
        char split[96];
        std::snprintf(split, sizeof split, "[[0.0, -20.0], [%.1f, -20.0]]", x);
        EXPECT_NE(inspected.find(split), std::string::npos) << x << "\n" << inspected;
        std::snprintf(split, sizeof split, "[[%.1f, -20.0], [40.0, -20.0]]", x);
        EXPECT_NE(inspected.find(split), std::string::npos) << x << "\n" << inspected;
    }
}

TEST_F(PlanTraceCommandScript, TheDialogShowsTheLengthInMetresAtThePlansScale) {
    // 100 units drawn, and the chords of the line and the polyline, 120 units, at 1:500, with
    // two decimals whatever has the focus.
    for (const std::string& lines :
         {std::string("WL_TRACE\n\n0,0\n60,0\n60,40\n\n[OK] \"?Длина сегмента, м\"=50.00"),
          std::string("WL_TRACE\n\n0,0\n10,10\n\n[OK] \"?Длина сегмента, м\"=7.07"),
          "WL_TRACE\nУказать\n" + Typed(20, -60) + "\n" + Typed(40, 40) +
              "\n\n[OK] \"?Длина сегмента, м\"=60.00"}) {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << lines << "\n" << run.output << run.errors;
    }
}

TEST_F(PlanTraceCommandScript, TheSnapsAreBackAfterTheCommandAndAfterEscape) {
    Script("WL_TRACE\n\n0,0\n10,0\n\n[OK]\nOSMODE\n\nORTHOMODE\n\nWL_TRACE\n\n0,0\n^C\nOSMODE\n");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string(), "--echo"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.output.find("Не удалось установить"), std::string::npos) << run.output;
    std::size_t found = 0;
    for (std::size_t at = run.output.find("Enter new value for OSMODE <4133>");
         at != std::string::npos; at = run.output.find("Enter new value for OSMODE <4133>", at + 1))
        ++found;
    EXPECT_EQ(found, 2U) << run.output;
    EXPECT_NE(run.output.find("Enter new value for ORTHOMODE <0>"), std::string::npos);
}

TEST_F(PlanTraceCommandScript, LinesAndPolylinesTakenOverBecomeChordsAndGo) {
    const std::string inspected = RunAndInspect("WL_TRACE\nУказать\n" + Typed(20, -60) + "\n" +
                                                Typed(40, 40) + "\n" + Typed(20, -20) + "\n\n[OK]");
    EXPECT_NE(inspected.find("\"plain\": 0"), std::string::npos) << inspected;
    for (const char* ends : {"[[0.0, -20.0], [40.0, -20.0]]", "[[0.0, -60.0], [40.0, -60.0]]",
                             "[[0.0, 20.0], [40.0, 20.0]]", "[[40.0, 20.0], [40.0, 60.0]]"})
        EXPECT_NE(inspected.find(ends), std::string::npos) << ends << "\n" << inspected;
}

}  // namespace
