// Thermal units, compensators and fixed supports of seeded plans (numbering_plan.py) numbered
// through the plug-in in cadhost along the depth-first and the breadth-first walk, against
// the numbers a Python oracle gives them along the same walks (networkx for the near ends);
// the other modes on one segment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanNumberingScript : public warmlinetest::PlanScriptSession {
protected:
    PlanNumberingScript() : PlanScriptSession("numbering_plan.py", "network.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    std::string Oracle(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/numbering_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    // The command output; the saved drawing is inspected apart.
    std::string RunOn(const std::string& lines) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    std::string Names() const { return Oracle({"inspect", saved.string()}); }
};

// All three kinds from the first tree's root, Enter taking every default.
const char* const kNumberAll =
    "WL_THERMAL_UNIT_NUM\n\n0,0\nWL_COMP_NUM\n\n\n0,0\nWL_FIXSUP_NUM\n\n0,0";

TEST_F(PlanNumberingScript, AlongBothWalksTheKindsTakeTheOraclesNumbers) {
    const struct {
        const char* walk;
        const char* mode;
    } walks[] = {{"dfs", "1"}, {"wfs", "2"}};
    for (const auto& walk : walks) {
        SetOptions({std::string("thermal-unit-opt/graph-mode=") + walk.mode,
                    std::string("p-compensator-opt/graph-mode=") + walk.mode,
                    std::string("fixed-support-opt/graph-mode=") + walk.mode});
        for (const char* seed : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(walk.walk) + " seed " + seed);
            ASSERT_EQ(Oracle({"write", written.string(), seed}), "");
            const std::string output = RunOn(kNumberAll);
            // The second tree is not reached: its objects keep no number.
            EXPECT_EQ(Names(), Oracle({"expect", written.string(), "0", "0", walk.walk}));
            EXPECT_NE(output.find("Пронумеровано"), std::string::npos) << output;
        }
    }
}

}  // namespace
