// Characteristic points of a plan written by ezdxf (charpoint_plan.py), taken through the
// plug-in in cadhost: a block the user scales by hand gets its plan scale back when it is
// stored, a point whose map lacks its insertion type is left out of the load, so that nothing
// of it is stored, and a point on a trace segment the user stretches keeps its place along it
// and stands as it stood once the stretch is undone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanCharPointScript : public warmlinetest::PlanScriptSession {
protected:
    PlanCharPointScript() : PlanScriptSession("charpoint_plan.py", "points.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }
};

TEST_F(PlanCharPointScript, AHandScaleGoesBackToThePlanScaleOfEveryPointThatLoaded) {
    ASSERT_EQ(Plan("write", written).exitCode, 0);
    const std::string points = RunAndInspect("WL_REACT_APPLY\nSCALE\nALL\n\n0,0\n3");
    // The loaded points are stored again at 1000/500 where the scale left them, each with
    // its note; the dropped one keeps the hand scale and gets no note.
    EXPECT_EQ(points,
              "[{\"map\": {\"ins-type\": 0, \"ordinate\": \"Начало трассы\"}, \"notes\": 1, "
              "\"rotation\": 0, \"scale\": [2.0, 2.0], \"x\": 0.0, \"y\": 0.0}, "
              "{\"map\": {\"ordinate\": \"Без типа\"}, \"notes\": 0, \"rotation\": 0, "
              "\"scale\": [3.0, 3.0], \"x\": 30.0, \"y\": 0.0}, "
              "{\"map\": {\"ins-type\": 1, \"ordinate\": \"Угол\"}, \"notes\": 1, "
              "\"rotation\": 28.647889757, \"scale\": [2.0, 2.0], \"x\": 60.0, \"y\": 0.0}]\n");
}

TEST_F(PlanCharPointScript, APointOnAStretchedSegmentKeepsItsParameterAndTurnsAlong) {
    ASSERT_EQ(Plan("route", written).exitCode, 0);
    // The segment's end nearer the change point goes there: (10, 0) to (10, 20).
    const std::string points = RunAndInspect("WL_REACT_APPLY\nCHANGE\n0.5,0\n\n10,20");
    EXPECT_EQ(points,
              "[{\"map\": {\"ins-type\": 0, \"ordinate\": \"На трассе\"}, \"notes\": 1, "
              "\"rotation\": 63.434948823, \"scale\": [2.0, 2.0], \"x\": 4.0, \"y\": 8.0}, "
              "{\"map\": {\"ins-type\": 0, \"ordinate\": \"Рядом\"}, \"notes\": 0, "
              "\"rotation\": 0, \"scale\": [1, 1], \"x\": 4.0, \"y\": 3.0}]\n");
}

// The change undone puts the segment and the point back as they stood, the point turned
// across the segment and still without the note the change gave it: it neither follows the
// segment's way back a second time nor is drawn again.
TEST_F(PlanCharPointScript, AChangeUndoneLeavesThePointAsTheUndoPutIt) {
    ASSERT_EQ(Plan("turned", written).exitCode, 0);
    const std::string before = RunAndInspect("WL_REACT_APPLY");
    EXPECT_NE(before.find("\"rotation\": 28.647889757"), std::string::npos) << before;
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY\nCHANGE\n0.5,0\n\n10,20\nU"), before);
}

}  // namespace
