// The intersections' editor on a plan written by ezdxf (intersect_plan.py editor), answered in
// cadhost: an edit reaches the drawing at once and Cancel takes it back, a deleted row's
// intersection is erased only on OK, and Python reads the saved intersections.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanIntersectEditorScript : public warmlinetest::PlanScriptSession {
protected:
    PlanIntersectEditorScript() : PlanScriptSession("intersect_plan.py", "route.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("editor", written).exitCode, 0);
    }

    std::string Names(const std::string& lines) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult read = Plan("names", saved);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_F(PlanIntersectEditorScript, AnEditStaysOnOkAndADeletedRowIsErasedOnlyThen) {
    const std::string edits =
        "WL_ISECT_EDITOR\n"
        "[182@206] 206=#1\n"
        "[OK@123] 152=Г-9\n"
        "[207@206] 206=#2\n";
    EXPECT_EQ(Names(edits + "[OK@206]"), "[\"Г-9\"]\n");
    EXPECT_EQ(Names(edits + "[Cancel@206]"), "[\"Г-1\", \"Г-2\"]\n");
}

}  // namespace
