// Elevation marks of a plan written by ezdxf (mark_plan.py), taken through the plug-in in
// cadhost: marks on a trace segment the user moves or turns keep their level and their place
// along it, a mark turned by hand ends opposite to the new direction, one beside it stays;
// a mark whose type was changed in its data takes the other block and layer when it is next
// stored, the block copied from the data folder's template; a double-clicked mark is edited in
// its properties dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanMarkScript : public warmlinetest::PlanScriptSession {
protected:
    PlanMarkScript() : PlanScriptSession("mark_plan.py", "marks.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

// The mark beside the segment, as written.
const std::string kBeside =
    "{\"at\": [4.0, 3.0, 90.0], \"block\": \"ВЛ_ОТМЕТКА_ЧЕРНАЯ\", \"layer\": \"0\", "
    "\"map\": {\"group\": \"Земля\", \"type\": 0}, \"rotation\": 17.188733854, "
    "\"scale\": [1, 1], \"t\": null}";

std::string OnSegment(const std::string& at, const std::string& block, const std::string& map,
                      const std::string& rotation, const std::string& t) {
    return "{\"at\": [" + at + "], \"block\": \"" + block + "\", \"layer\": \"0\", \"map\": {" +
           map + "}, \"rotation\": " + rotation + ", \"scale\": [2.0, 2.0], \"t\": " + t + "}";
}

TEST_F(PlanMarkScript, MarksOnAMovedOrTurnedSegmentKeepLevelAndParameterAndTheirSide) {
    const std::string project = "\"group\": \"Проект\", \"type\": 1";
    const std::string natural = "\"group\": \"Земля\", \"type\": 0";
    const struct {
        const char* what;
        const char* script;
        const char* along;
        const char* alongRotation;
        const char* turned;
        const char* turnedRotation;
    } cases[] = {
        {"MOVE", "WL_REACT_APPLY\nMOVE\n0.5,0\n\n0,0\n0,5", "4.0, 5.0, 101.5", "0",
         "6.0, 5.0, 99.75", "180.0"},
        {"ROTATE", "WL_REACT_APPLY\nROTATE\n0.5,0\n\n0,0\n90", "0.0, 4.0, 101.5", "90.0",
         "0.0, 6.0, 99.75", "270.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Plan("route", written).exitCode, 0);
        // The one turned by hand to 1 radian ends opposite to the segment.
        EXPECT_EQ(RunAndInspect(c.script),
                  "[" + OnSegment(c.along, "ВЛ_ОТМЕТКА_КРАСНАЯ", project, c.alongRotation, "0.4") +
                      ", " +
                      OnSegment(c.turned, "ВЛ_ОТМЕТКА_ЧЕРНАЯ", natural, c.turnedRotation, "0.6") +
                      ", " + kBeside + "]\n");
    }
}

TEST_F(PlanMarkScript, AMarkWhoseDataSaysNaturalTakesTheBlackBlockAndLayerWhenMoved) {
    ASSERT_EQ(Plan("retype", written).exitCode, 0);
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY\nMOVE\nALL\n\n0,0\n1,2"),
              "[{\"at\": [21.0, 22.0, 55.25], \"block\": \"ВЛ_ОТМЕТКА_ЧЕРНАЯ\", \"layer\": "
              "\"ВЛ_ОТМЕТКА_ЧЕРНАЯ\", \"map\": {\"group\": \"Земля\", \"type\": 0}, \"rotation\": "
              "28.647889757, \"scale\": [2.0, 2.0], \"t\": null}]\n");
}

TEST_F(PlanMarkScript, ADoubleClickedMarkTakesTheDialogsTypeAndLevelAndTurnsAlongItsTrace) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    // The natural mark turned by hand to 1 radian becomes a project one along the segment.
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY\nDBLCLICK 6,0\nWL_BLKREF_DBL_CLICK\n"
                            "[OK@129] \"Проектная (красная)\"=1 \"Отметка, м\"=77,5"),
              "[{\"at\": [4.0, 0.0, 101.5], \"block\": \"ВЛ_ОТМЕТКА_КРАСНАЯ\", \"layer\": \"0\", "
              "\"map\": {\"group\": \"Проект\", \"type\": 1}, \"rotation\": 0, \"scale\": [1, 1], "
              "\"t\": 0.4}, "
              "{\"at\": [6.0, 0.0, 77.5], \"block\": \"ВЛ_ОТМЕТКА_КРАСНАЯ\", \"layer\": "
              "\"ВЛ_ОТМЕТКА_КРАСНАЯ\", \"map\": {\"group\": \"Земля\", \"type\": 1}, "
              "\"rotation\": 0, \"scale\": [2.0, 2.0], \"t\": 0.6}, " +
                  kBeside + "]\n");
}

}  // namespace
