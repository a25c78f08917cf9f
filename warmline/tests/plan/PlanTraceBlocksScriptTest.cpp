// Drops and pump stations of a plan written by ezdxf (trace_blocks_plan.py), taken through the
// plug-in in cadhost at 1:2000: the user moves or turns the trace segment they stand on, and
// Python checks that they keep their parameter along its new line, the station turned along
// it and the drop going down against it, both back at the plan scale 0.5; the drop beside the
// segment is left as it was, and the station whose map lacks its return head never loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceBlocksScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceBlocksScript() : PlanScriptSession("trace_blocks_plan.py", "route.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

TEST_F(PlanTraceBlocksScript, WhatStandsOnAnEditedSegmentFollowsItAndWhatStandsBesideStays) {
    const struct {
        const char* what;
        const char* edit;
    } cases[] = {
        {"moved", "MOVE\n10,0\n\n0,0\n3,4"},
        {"turned north", "ROTATE\n10,0\n\n0,0\n90"},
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
