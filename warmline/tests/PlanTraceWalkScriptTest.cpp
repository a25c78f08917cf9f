// Trace runs of an ezdxf plan (trace_walk_plan.py) walked through the plug-in in cadhost:
// section numbers shared along a run through plain vertices of one laying and drainage, a
// new one after drainage changes or at a node; characteristic points put on the turns and,
// when asked, the ends, each counted once.

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceWalkScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceWalkScript() : PlanScriptSession("trace_walk_plan.py", "run.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    // The command output and the saved drawing as the script reads it.
    std::pair<std::string, std::string> RunOn(const std::string& plan,
                                              const std::string& lines) const {
        EXPECT_EQ(Plan(plan, written).exitCode, 0);
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult inspected = Plan("inspect", saved);
        EXPECT_EQ(inspected.exitCode, 0) << inspected.errors;
        return {run.output, inspected.output};
    }
};

TEST_F(PlanTraceWalkScript, SectionsAlongTheWalkShareANumberThroughPlainVerticesOfOneKind) {
    const struct {
        const char* plan;
        const char* segments;
    } rows[] = {
        {"run", R"([["1", 1, 1], ["1", 1, 1], ["1", 1, 1]])"},
        {"drained", R"([["1", 1, 1], ["2", 1, 1], ["3", 1, 1]])"},
        // From the node the longer branch is walked first.
        {"node", R"([["1", 1, 1], ["3", 1, 1], ["2", 1, 1]])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plan);
        const auto [output, inspected] = RunOn(row.plan, "WL_SECTIONS\n\n0,0");
        EXPECT_EQ(inspected,
                  std::string(R"({"segments": )") + row.segments + R"(, "points": []})" + "\n");
    }
}

}  // namespace
