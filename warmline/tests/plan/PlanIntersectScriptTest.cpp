// Intersections of a plan written by ezdxf (intersect_plan.py), taken through the plug-in in
// cadhost: the user moves, turns or stretches the trace segment one stands on, and Python
// checks that it keeps its parameter along the segment's new line and turns along it, while
// the one beside the segment is left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanIntersectScript : public warmlinetest::PlanScriptSession {
protected:
    PlanIntersectScript() : PlanScriptSession("intersect_plan.py", "route.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

TEST_F(PlanIntersectScript, TheIntersectionOnAnEditedSegmentFollowsItAndTheOneBesideStays) {
    const struct {
        const char* what;
        const char* edit;
    } cases[] = {
        {"moved", "MOVE\n10,0\n\n0,0\n3,4"},
        {"turned", "ROTATE\n10,0\n\n0,0\n30"},
        // The end nearer the change point goes there.
        {"stretched", "CHANGE\n7.5,0\n\n20,10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Plan("route", written).exitCode, 0);
        Script(std::string("WL_REACT_APPLY\n") + c.edit);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult checked = Plan("check", saved);
        EXPECT_EQ(checked.exitCode, 0) << checked.errors;
        EXPECT_EQ(checked.output, "ok\n");
    }
}

}  // namespace
