// A survey plan of the oldest version (survey_plan.py) opened in cadhost with the plug-in
// loaded: with no command run it is saved in its own version, as it is without the plug-in,
// and so it is with a trace segment drawn on it.

#include <gtest/gtest.h>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class SurveyPlanScript : public warmlinetest::PlanScriptSession {
protected:
    SurveyPlanScript() : PlanScriptSession("survey_plan.py", "survey.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

TEST_F(SurveyPlanScript, APlanNoCommandChangedIsSavedInItsOwnVersion) {
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY"), "AC1009 LINE POLYLINE TEXT CIRCLE\n");
}

// The segment is a line with its extended data, which the oldest version holds.
TEST_F(SurveyPlanScript, ATraceDrawnOnThePlanIsSavedInItsVersionToo) {
    EXPECT_EQ(RunAndInspect("WL_TRACE\n\n0,-30\n60,-30\n\n[OK] 131=1"),
              "AC1009 LINE POLYLINE TEXT CIRCLE LINE\n");
}

}  // namespace
