// WL_TRACE's decoration in cadhost on a plan written by ezdxf (trace_decoration_plan.py) with
// loops, supports and a drop standing on the trace: ezdxf reads back the leaders a Python
// nearest-neighbour chain gives, each dimension line on its side, with the support at the
// shared end left without one.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceDecorationScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceDecorationScript() : PlanScriptSession("trace_decoration_plan.py", "decor.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

TEST_F(PlanTraceDecorationScript, TheLeadersChainTheEndsAndWhatStandsOnEachSegment) {
    const kest::testing::ProgramResult expected = Plan("expected", written);
    ASSERT_EQ(expected.exitCode, 0) << expected.errors;
    EXPECT_EQ(RunAndInspect("WL_TRACE\nОформить\n[Оформить]"), expected.output);
    // The loop across the first segment gives its two sides, 4 units either way.
    EXPECT_NE(expected.output.find("26.000000,0.000000 34.000000,0.000000"), std::string::npos);
}

TEST_F(PlanTraceDecorationScript, ASecondRunLeavesOneSet) {
    const kest::testing::ProgramResult expected = Plan("expected", written);
    ASSERT_EQ(expected.exitCode, 0) << expected.errors;
    EXPECT_EQ(RunAndInspect("WL_TRACE\nОформить\n[Оформить]\nWL_TRACE\nОформить\n[Оформить]"),
              expected.output);
}

}  // namespace
