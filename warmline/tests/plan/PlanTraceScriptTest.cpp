// Trace segments of a plan written by ezdxf (trace_plan.py), edited in cadhost with the
// plug-in loaded: a segment moved onto the continuation of another becomes one with it, the
// older line surviving; a numbered segment long enough gets its section mark when it is
// stored; a segment whose map lacks a key it needs stays out of the load and nothing of it is
// stored; an erase undone brings the segment back; a mark the user turns or renumbers tells
// its segment.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceScript() : PlanScriptSession("trace_plan.py", "traces.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }
};

TEST_F(PlanTraceScript, MovedSegmentsMergeGetTheirMarksAndABrokenOneStaysAsItWas) {
    const std::string segments = RunAndInspect(
        "WL_REACT_APPLY\nMOVE\n15,5\n\n0,0\n0,-5\nMOVE\n55,0\n\n0,0\n0,1\nMOVE\n55,10\n\n0,0\n0,1");
    EXPECT_EQ(segments,
              "[{\"direction\": 1, \"end\": [20.0, 0.0], \"marks\": 0, \"profiles\": \"\", "
              "\"section\": \"\", "
              "\"start\": [0.0, 0.0]}, "
              "{\"direction\": 1, \"end\": [70.0, 1.0], \"marks\": 1, \"profiles\": \"\", "
              "\"section\": \"2\", "
              "\"start\": [40.0, 1.0]}, "
              "{\"direction\": 1, \"end\": [70.0, 11.0], \"marks\": 0, \"profiles\": \"\", "
              "\"section\": \"\", "
              "\"start\": [40.0, 11.0]}]\n");
}

TEST_F(PlanTraceScript, AnEraseUndoneBringsTheSegmentBackAndItsRedoTakesItAgain) {
    const std::string first =
        "{\"direction\": 1, \"end\": [10.0, 0.0], \"marks\": 0, \"profiles\": \"\", "
        "\"section\": \"\", \"start\": [0.0, 0.0]}, ";
    const std::string rest =
        "{\"direction\": 1, \"end\": [20.0, 5.0], \"marks\": 0, \"profiles\": \"\", "
        "\"section\": \"\", \"start\": [10.0, 5.0]}, "
        "{\"direction\": 1, \"end\": [70.0, 0.0], \"marks\": 0, \"profiles\": \"\", "
        "\"section\": \"2\", \"start\": [40.0, 0.0]}, "
        "{\"direction\": 1, \"end\": [70.0, 10.0], \"marks\": 0, \"profiles\": \"\", "
        "\"section\": \"\", \"start\": [40.0, 10.0]}]\n";
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY\nERASE\n5,0\n\nU"), "[" + first + rest);
    EXPECT_EQ(RunAndInspect("WL_REACT_APPLY\nERASE\n5,0\n\nU\nREDO"), "[" + rest);
}

// A branch drawn to a segment's middle cuts it in two; erased, the two pieces become one again,
// and the erase undone brings back the three as they stood, not a piece twice; its redo erases
// the branch again as the erase did.
TEST_F(PlanTraceScript, AnUndoneEraseOfABranchBringsBackThePiecesItCut) {
    const std::string branch = "WL_REACT_APPLY\nWL_TRACE\n\n5,0\n5,-10\n\n[OK]\n";
    const std::string branched = RunAndInspect(branch);
    ASSERT_EQ(std::count(branched.begin(), branched.end(), '{'), 6) << branched;
    EXPECT_EQ(RunAndInspect(branch + "ERASE\n5,-5\n\nU"), branched);
    EXPECT_EQ(RunAndInspect(branch + "ERASE\n5,-5\n\nU\nREDO"),
              RunAndInspect(branch + "ERASE\n5,-5\n"));
}

// The mark turned past a quarter turn points the section the other way; a new number typed
// into it is the segment's, in the saved drawing too.
TEST_F(PlanTraceScript, ATurnedAndRenumberedMarkIsStoredWithItsSegment) {
    const std::string segments = RunAndInspect(
        "WL_REACT_APPLY\nMOVE\n55,0\n\n0,0\n0,1\nROTATE\nL\n\n55,1\n100\nCHANGE\nL\n\n\n\n\n7");
    EXPECT_NE(segments.find("{\"direction\": 0, \"end\": [70.0, 1.0], \"marks\": 1, "
                            "\"profiles\": \"\", \"section\": \"7\", \"start\": [40.0, 1.0]}"),
              std::string::npos)
        << segments;
}

}  // namespace
