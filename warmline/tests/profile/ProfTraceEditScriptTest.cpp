// WL_PROF_TRACE_MOVE and WL_PROF_ALIGN in cadhost on a project's profile drawing: the end
// nearer the base point takes a mark or a depth, a trace takes a slope from whichever end
// stays, and traces take a source trace's line or hang on a connection.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/profile/ProfileLayingSession.h"

namespace {

class ProfTraceEditScript : public warmlinetest::ProfileLayingSession {
protected:
    // The trace from 10 to 40 picked on its line, then the selection ended.
    std::string PickMiddleTrace() const { return frame.At(20.0, 105.0 + 1.0 / 3.0) + "\n\n"; }
};

// Both ends lie 15 m and half a metre from the base point: the end takes the mark.
TEST_F(ProfTraceEditScript, ABasePointMidwaySetsTheEndMark) {
    const std::string edited = RunOnProfile("WL_PROF_TRACE_MOVE\nО\n" + PickMiddleTrace() +
                                            frame.At(25.0, 105.5) + "\n107");
    EXPECT_EQ(edited, Listing({kFirst, "trace 10.000 105.000 40.000 107.000", kLast}))
        << output.output;
}

// The frame's design ground rises from 105 at 0 m to 110 at 100 m: the end at 40 m, mark 106,
// lies 1.00 deep. Enter keeps it; 1.5 lowers it by half a metre.
TEST_F(ProfTraceEditScript, EnterKeepsTheDepthAndADeeperOneLowersTheEnd) {
    const std::string base = frame.At(39.0, 106.0);
    EXPECT_EQ(RunOnProfile("WL_PROF_TRACE_MOVE\nГ\n" + PickMiddleTrace() + base + "\n"), Written())
        << output.output;
    EXPECT_EQ(Count("Укажите глубину точки вставки: <1.00>"), 1u) << output.output;
    EXPECT_EQ(RunOnProfile("WL_PROF_TRACE_MOVE\nГлубина\n" + PickMiddleTrace() + base + "\n1.5"),
              Listing({kFirst, "trace 10.000 105.000 40.000 105.500", kLast}))
        << output.output;
}

// With 0.01 the trace rises a hundredth a metre whichever end stays; Enter on the base
// segment's own slope leaves it as it was.
TEST_F(ProfTraceEditScript, ASlopeRisesTowardTheEndWhicheverEndStays) {
    const struct {
        double baseStation, baseMark;
        const char* slope;
        const char* trace;
    } cases[] = {{12.0, 105.0, "0.01", "trace 10.000 105.000 40.000 105.300"},
                 {38.0, 106.0, "0.01", "trace 10.000 105.700 40.000 106.000"},
                 {38.0, 106.0, "", "trace 10.000 105.000 40.000 106.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseStation);
        EXPECT_EQ(RunOnProfile("WL_PROF_TRACE_MOVE\nУклон\n" + PickMiddleTrace() +
                               frame.At(c.baseStation, c.baseMark) + "\n" + c.slope),
                  Listing({kFirst, c.trace, kLast}))
            << output.output;
        EXPECT_EQ(Count("Укажите значение уклона: <0.0333>"), 1u) << output.output;
    }
}

// No trace lies under 55 m: the command says so and offers a level slope, which the trace
// 40-50 takes from its end, the nearer one.
TEST_F(ProfTraceEditScript, ABaseUnderNoTraceOffersALevelSlope) {
    const std::string edited = RunOnProfile("WL_PROF_TRACE_MOVE\nУ\n" + frame.At(45.0, 105.75) +
                                            "\n\n" + frame.At(55.0, 105.0) + "\n");
    EXPECT_EQ(Count("Не удалось получить сеть в ординате: <55.0000>"), 1u) << output.output;
    EXPECT_EQ(Count("Укажите значение уклона: <0.0000>"), 1u) << output.output;
    EXPECT_EQ(edited, Listing({kFirst, kMiddle, "trace 40.000 105.500 50.000 105.500"}))
        << output.output;
}

// A plain polyline is no source and is told; the trace 0-10 then is, and the source picked
// again among the traces stays as it is.
TEST_F(ProfTraceEditScript, TracesTakeTheSourceLineAndTheSourceAmongThemStays) {
    const std::string source = frame.At(5.0, 104.6);
    const std::string aligned =
        RunOnProfile("WL_PROF_ALIGN\n" + frame.At(21.0, 102.8) + "\n" + source + "\n" +
                     frame.At(20.0, 105.0 + 1.0 / 3.0) + "\n" + source + "\n\n");
    EXPECT_EQ(Count("Указанный объект не является трассой или подключением."), 1u) << output.output;
    EXPECT_EQ(aligned, Listing({kFirst, "trace 10.000 105.000 40.000 107.400", kLast}))
        << output.output;
}

// The connection at 100 m, mark 106, picked at its ellipse's top: the trace 40-50 keeps its
// slope of -0.05 and hangs on the line through the connection, 3 m higher at 40 m.
TEST_F(ProfTraceEditScript, TracesHangOnAConnectionKeepingTheirSlopes) {
    const std::string aligned = RunOnProfile("WL_PROF_ALIGN\n" + frame.At(100.0, 106.075) + "\n" +
                                             frame.At(45.0, 105.75) + "\n\n");
    EXPECT_EQ(aligned, Listing({kFirst, kMiddle, "trace 40.000 109.000 50.000 108.500"}))
        << output.output;
}

}  // namespace
