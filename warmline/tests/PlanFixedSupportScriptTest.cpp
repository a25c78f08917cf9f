// Fixed supports of a plan written by ezdxf (fixedsupport_plan.py), taken through the plug-in
// in cadhost: the support on a trace segment the user stretches keeps its place along it,
// turns with it and keeps its support map; the one beside it is left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanFixedSupportScript : public warmlinetest::PlanScriptSession {
protected:
    PlanFixedSupportScript() : PlanScriptSession("fixedsupport_plan.py", "supports.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

TEST_F(PlanFixedSupportScript, ASupportOnAStretchedSegmentKeepsItsParameterTurnsAndKeepsItsMap) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    // The segment's end nearer the change point goes there: (10, 0) to (10, 20).
    Script("WL_REACT_APPLY\nCHANGE\n0.5,0\n\n10,20");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const kest::testing::ProgramResult inspected = Plan("inspect", saved);
    ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;
    EXPECT_EQ(inspected.output,
              "[{\"map\": {\"Ordinate\": \"На трассе\", \"support_map\": \"[Т1][ТС-666][Т2][ ]\"}, "
              "\"notes\": 1, \"rotation\": 63.434948823, \"scale\": [2.0, 2.0], \"x\": 4.0, "
              "\"y\": 8.0}, "
              "{\"map\": {\"Ordinate\": \"Рядом\"}, \"notes\": 0, \"rotation\": 0, "
              "\"scale\": [1, 1], \"x\": 4.0, \"y\": 3.0}]\n");
}

}  // namespace
