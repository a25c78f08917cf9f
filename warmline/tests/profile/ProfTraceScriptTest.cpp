// WL_PROF_TRACE in cadhost on a project's profile drawing: a stretch laid by the rules between
// two points, through points drawn, at a slope, and through a polyline's vertices; the traces
// outside the stretch stay, those reaching into it keep what lies beside it, so that no
// station has two pipes, and a laying that fails keeps the old stretch and the user's
// polyline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "warmline/tests/profile/ProfileLayingSession.h"

namespace {

constexpr const char* kNotFound = "В указанной точке профиль не найден!";
constexpr const char* kNotLaid = "Не удалось проложить трассу!";

class ProfTraceScript : public warmlinetest::ProfileLayingSession {
protected:
    // The rules lay a channelless pipe 0.8 m under the frame's design ground, which rises from
    // 105 at 0 m by 0.05 a metre; numpy gives the marks.
    static std::vector<std::string> RulesMarks(const std::vector<double>& stations) {
        return Line(0.0, 104.2, -0.05, stations);
    }
};

TEST_F(ProfTraceScript, NothingAskedWritesTheTracesBackAsTheyWere) {
    EXPECT_EQ(RunOnProfile(""), Written());
}

// The end typed as ordinate and mark, Enter at both: station 0, to the left of the start at
// 20 m. The trace 0-10 lies within and goes; 10-40 reaches in and keeps 20-40.
TEST_F(ProfTraceScript, AnEndGivenByTheKeywordWithEnterLiesAtOrdinateZero) {
    const std::string laid =
        RunOnProfile("WL_PROF_TRACE\n\n" + frame.At(20.0, 105.0) + "\nОрдината|Отметка\n\n\n");
    const auto at = RulesMarks({0.0, 10.0, 20.0});
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(laid, Listing({Trace(at[0], at[1]), Trace(at[1], at[2]),
                             "trace 20.000 105.333 40.000 106.000", kLast}))
        << output.output;
    EXPECT_EQ(Count("Укажите ординату точки вставки: <0.00>"), 1u) << output.output;
    EXPECT_EQ(Count("Укажите отметку точки вставки: <0.00>"), 1u) << output.output;
}

// The old traces 0-10 and 40-50 kept beside a stretch from 5 to 45 m.
constexpr const char* kFirstTo5 = "trace 0.000 104.200 5.000 104.600";
constexpr const char* kLastFrom45 = "trace 45.000 105.750 50.000 105.500";

// From 5 to 45 m and from 45 back to 5: the same stretch, cut at the segments' ends; the old
// traces reaching into it keep 0-5 and 45-50.
TEST_F(ProfTraceScript, TheRulesLayTheSameStretchWhicheverPointComesFirst) {
    const auto at = RulesMarks({5.0, 10.0, 40.0, 45.0});
    ASSERT_EQ(at.size(), 4u);
    const std::string expected = Listing(
        {kFirstTo5, Trace(at[0], at[1]), Trace(at[1], at[2]), Trace(at[2], at[3]), kLastFrom45});
    const std::string forward = "WL_PROF_TRACE\nАвто\n" + frame.At(5.0, 105.0) + "\n";
    EXPECT_EQ(RunOnProfile(forward + frame.At(45.0, 103.0)), expected) << output.output;
    const std::string backward = "WL_PROF_TRACE\nА\n" + frame.At(45.0, 105.0) + "\n";
    EXPECT_EQ(RunOnProfile(backward + frame.At(5.0, 107.0)), expected) << output.output;
}

// The designer locked every layer of the profile drawing: the rules lay the stretch all the
// same, one pipe at each station.
TEST_F(ProfTraceScript, AProfileOnLockedLayersIsLaidAllTheSame) {
    ASSERT_EQ(kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                         "import sys, ezdxf\n"
                                         "doc = ezdxf.readfile(sys.argv[1])\n"
                                         "for layer in doc.layers:\n"
                                         "    layer.lock()\n"
                                         "doc.saveas(sys.argv[1])\n",
                                         profile.string()})
                  .exitCode,
              0);
    const auto at = RulesMarks({5.0, 10.0, 40.0, 45.0});
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(
        RunOnProfile("WL_PROF_TRACE\nАвто\n" + frame.At(5.0, 105.0) + "\n" + frame.At(45.0, 103.0)),
        Listing({kFirstTo5, Trace(at[0], at[1]), Trace(at[1], at[2]), Trace(at[2], at[3]),
                 kLastFrom45}))
        << output.output;
}

// From station 5 at its mark 104.6 to station 45 at 5 ‰ (unit 3): the end 0.005 · 40 below
// the start, whatever mark the end point has; the trace wholly within goes, the two reaching
// in keep what lies beside the stretch.
TEST_F(ProfTraceScript, ASlopeInTheDisplayUnitLaysTheStretchFallingFromTheStart) {
    const std::string laid = RunOnProfile("WL_PROF_TRACE\nУ\n" + frame.At(5.0, 104.6) + "\n" +
                                          frame.At(45.0, 108.0) + "\n5");
    const auto at = Line(5.0, 104.6, 0.005, {5.0, 10.0, 40.0, 45.0});
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(laid, Listing({kFirstTo5, Trace(at[0], at[1]), Trace(at[1], at[2]),
                             Trace(at[2], at[3]), kLastFrom45}))
        << output.output;
    EXPECT_EQ(Count("Укажите значение уклона, ‰: <0.0000>"), 1u) << output.output;
}

// A slope so steep that the end falls below the frame: nothing can be arranged, so the old
// stretch stays and the command says so.
TEST_F(ProfTraceScript, ASlopeThatCannotBeArrangedKeepsTheOldStretch) {
    const std::string laid = RunOnProfile("WL_PROF_TRACE\nУклон\n" + frame.At(5.0, 104.6) + "\n" +
                                          frame.At(45.0, 104.6) + "\n1000\n[OK]");
    EXPECT_EQ(laid, Written());
    EXPECT_EQ(Count(kNotLaid), 1u) << output.output;
}

// The polyline's first two vertices lie outside every profile: each is told, and as the
// arranger refuses points outside the profile nothing is laid and the polyline stays.
TEST_F(ProfTraceScript, APolylineReachingOutOfTheProfileIsToldPerVertexAndKept) {
    const std::string laid =
        RunOnProfile("WL_PROF_TRACE\nОцифровать\n" + frame.At(25.0, 102.75) + "\n[OK]");
    EXPECT_EQ(laid, Written());
    EXPECT_EQ(Count(kNotFound), 2u) << output.output;
    EXPECT_EQ(Count(kNotLaid), 1u) << output.output;
}

// Through the vertices 12, 30 and 38: the trace 10-40 holds the stretch and keeps 10-12 and
// 38-40 beside it, split in two; the polyline is gone.
TEST_F(ProfTraceScript, APolylineInsideTheProfileIsLaidAndErased) {
    const std::string laid = RunOnProfile("WL_PROF_TRACE\nО\n" + frame.At(21.0, 102.8) + "\n");
    EXPECT_EQ(laid,
              Listing({kFirst, "trace 10.000 105.000 12.000 105.067",
                       "trace 12.000 103.000 30.000 102.600", "trace 30.000 102.600 38.000 102.500",
                       "trace 38.000 105.933 40.000 106.000", kLast},
                      1))
        << output.output;
    EXPECT_EQ(Count(kNotFound), 0u) << output.output;
}

// Points drawn from the start: 5, 25 and 45 m; the trace 10-40 lies within and goes, the two
// reaching in keep 0-5 and 45-50.
TEST_F(ProfTraceScript, PointsDrawnFromTheStartAreLaidAsTheyAre) {
    const std::string laid =
        RunOnProfile("WL_PROF_TRACE\nР\n" + frame.At(5.0, 104.6) + "\n" + frame.At(25.0, 104.8) +
                     "\n" + frame.At(45.0, 104.5) + "\n");
    EXPECT_EQ(laid, Listing({kFirstTo5, "trace 5.000 104.600 25.000 104.800",
                             "trace 25.000 104.800 45.000 104.500", kLastFrom45}))
        << output.output;
}

// With the ground asked of a terrain model the plan has none of, the network along the
// profile cannot be built: the command ends there and the pipe stays.
TEST_F(ProfTraceScript, AProfileWhoseNetworkCannotBeBuiltKeepsItsPipe) {
    SetOptions({"mark-opt/use-dynamic-DTM=true"});
    EXPECT_EQ(RunOnProfile("WL_PROF_TRACE\nУ\n" + frame.At(5.0, 104.6) + "\n"), Written())
        << output.output;
    EXPECT_EQ(Count("Не выполнена конфигурация поверхностей на плане!"), 1u) << output.output;
    EXPECT_EQ(Count("Укажите конечную точку трассы:"), 0u) << output.output;
}

// By the rules from 20 m to 0.03 mm short of the profile's end: the trace 10-40 keeps 10-20,
// and of 40-50 no more than the slip of the pick would be left, so it goes whole.
TEST_F(ProfTraceScript, AStretchEndingAHairShortOfTheEndLeavesNoSecondPipe) {
    const std::string laid = RunOnProfile("WL_PROF_TRACE\nАвто\n" + frame.At(20.0, 105.0) + "\n" +
                                          frame.At(49.99997, 105.0) + "\n");
    const auto at = RulesMarks({20.0, 40.0, 49.99997});
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(laid, Listing({kFirst, "trace 10.000 105.000 20.000 105.333", Trace(at[0], at[1]),
                             Trace(at[1], at[2])}))
        << output.output;
}

// A start outside every profile is asked again after the message.
TEST_F(ProfTraceScript, AStartOutsideEveryProfileIsAskedAgain) {
    const std::string laid = RunOnProfile("WL_PROF_TRACE\nР\n-500,-500\n" + frame.At(5.0, 104.6) +
                                          "\n" + frame.At(45.0, 104.5) + "\n");
    EXPECT_EQ(Count(kNotFound), 1u) << output.output;
    EXPECT_EQ(laid, Listing({kFirstTo5, "trace 5.000 104.600 45.000 104.500", kLastFrom45}))
        << output.output;
}

}  // namespace
