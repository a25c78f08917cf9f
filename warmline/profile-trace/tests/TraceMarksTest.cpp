// The marks of every trace at a station, checked against numpy, and the marks a new segment
// takes over from the traces laid on an older profile.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/StationCarry.h"
#include "warmline/profile-trace/TraceStations.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;
using wl::profile::CProfTrace;
using wl::profile::TraceList;

CHeatMainSegment Segment(CPoint2d start, CPoint2d end, double channel = 0) {
    CHeatMainSegment segment;
    segment.GetProfStart4M() = start;
    segment.GetProfEnd4M() = end;
    segment.SetChanelHeight(channel);
    return segment;
}

std::shared_ptr<CProfTrace> Trace(CPoint2d start, CPoint2d end, double channel = 0) {
    return std::make_shared<CProfTrace>(Segment(start, end, channel), true);
}

struct Station {
    double x;
    bool withoutChannel;
};

std::vector<std::vector<double>> OracleMarks(const TraceList& traces,
                                             const std::vector<Station>& stations) {
    std::ostringstream input;
    input.precision(17);
    input << traces.size() << "\n";
    for (const auto& trace : traces) {
        const CHeatMainSegment& s = *trace->GetSegment();
        input << s.GetProfStart().x << " " << s.GetProfStart().y << " " << s.GetProfEnd().x << " "
              << s.GetProfEnd().y << " " << s.GetChanelHeight() << "\n";
    }
    input << stations.size() << "\n";
    for (const Station& station : stations)
        input << station.x << " " << (station.withoutChannel ? 1 : 0) << "\n";
    const auto result = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_TRACE_TESTS) + "/trace_marks.py"},
        std::chrono::seconds(60), input.str());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream output(result.output);
    std::vector<std::vector<double>> marks;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        std::size_t count = 0;
        output >> count;
        std::vector<double>& found = marks.emplace_back(count);
        for (double& mark : found) output >> mark;
    }
    return marks;
}

TEST(TraceMarks, EveryTraceAtAStationGivesItsMarkAsNumpyReadsIt) {
    // Two traces meeting at 20, a riser at 20, a channel from 35 to 50 after a gap.
    const TraceList traces = {Trace({0, 100}, {20, 99}), Trace({20, 99}, {20, 101}),
                              Trace({20, 99}, {35, 98.25}), Trace({35, 98.25}, {50, 99}, 0.6)};
    const std::vector<Station> stations = {
        {10, false},    {20, false},        {20 + 1e-6, false}, {-1e-6, false},
        {-2e-6, false}, {50 + 5e-7, false}, {50 + 5e-7, true},  {50 + 2e-6, false},
        {35, false},    {42.5, true},       {42.5, false},      {60, false}};
    const std::vector<std::vector<double>> expected = OracleMarks(traces, stations);
    ASSERT_EQ(expected.size(), stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SCOPED_TRACE(stations[i].x);
        wl::profile::TraceMarkList marks = {{-1, CHeatMainSegment()}};
        const bool found = wl::profile::GetTraceMarksAt(traces, marks, {stations[i].x, 0},
                                                        stations[i].withoutChannel);
        // The list is appended to, not emptied.
        ASSERT_EQ(marks.size(), expected[i].size() + 1);
        EXPECT_TRUE(found);
        for (std::size_t k = 0; k < expected[i].size(); ++k)
            EXPECT_NEAR(marks[k + 1].first, expected[i][k], 1e-12);
    }
    // The joint, by name: both traces, the riser not among them.
    wl::profile::TraceMarkList joint;
    ASSERT_TRUE(wl::profile::GetTraceMarksAt(traces, joint, {20, 0}, false));
    ASSERT_EQ(joint.size(), 2u);
    EXPECT_DOUBLE_EQ(joint[0].second.GetProfEnd().x, 20);
    EXPECT_DOUBLE_EQ(joint[1].second.GetProfStart().x, 20);
    wl::profile::TraceMarkList none;
    EXPECT_FALSE(wl::profile::GetTraceMarksAt(traces, none, {60, 0}, false));
}

TEST(TraceMarks, ANewSegmentTakesTheLineOfTheOldTraceAtItsRelativePlace) {
    // Laid on a profile reaching 100: a slope to 40, then a rise.
    const TraceList old = {Trace({0, 100}, {40, 98}), Trace({40, 98}, {100, 101})};
    const struct {
        CPoint2d start, end;
        double length;
        bool transferred;
        double startMark, endMark;
    } cases[] = {
        // Same profile: the marks of the lines at the new stations.
        {{10, 0}, {30, 0}, 100, true, 99.5, 98.5},
        // Across the old break: each end on its own trace, so the pipe does not step there.
        {{30, 0}, {50, 0}, 100, true, 98.5, 98.5},
        // Lengthened to 200: the old laying read at half the stations.
        {{40, 0}, {60, 0}, 200, true, 99, 98.5},
        {{150, 0}, {190, 0}, 200, true, 99.75, 100.75},
        // Shortened to 50: at twice the stations; past the old pipe, the line carried on.
        {{10, 0}, {40, 0}, 50, true, 99, 100},
        {{30, 0}, {55, 0}, 50, true, 99, 101.5},
        // The middle at 0, or past the length: nothing carried over.
        {{0, 7}, {0, 8}, 100, false, 7, 8},
        {{90, 7}, {130, 8}, 100, false, 7, 8},
        // A riser keeps its marks.
        {{50, 7}, {50, 8}, 100, true, 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start.x << ".." << c.end.x << " of " << c.length);
        CHeatMainSegment segment = Segment(c.start, c.end);
        EXPECT_EQ(wl::profile::TransferTraceMarks(old, c.length, segment), c.transferred);
        EXPECT_NEAR(segment.GetProfStart().y, c.startMark, 1e-9);
        EXPECT_NEAR(segment.GetProfEnd().y, c.endMark, 1e-9);
        EXPECT_DOUBLE_EQ(segment.GetProfStart().x, c.start.x);
    }
    CHeatMainSegment segment = Segment({10, 7}, {20, 8});
    EXPECT_FALSE(wl::profile::TransferTraceMarks({}, 100, segment));
}

// The second leg of a profile of legs 40 and 60 stretched to 120: what lies on the first keeps
// its marks, what lies on the second reads the old laying at half the way along it.
TEST(TraceMarks, ANewSegmentTakesTheOldLineWhereItsStationsLieOnTheOldProfile) {
    const TraceList old = {Trace({0, 100}, {40, 98}), Trace({40, 98}, {100, 101})};
    const wl::profile::CStationCarry toOld({40, 120}, {0, 40, 100});
    const wl::profile::OldStationOf oldStation = [&](double station) { return toOld(station); };
    const struct {
        CPoint2d start, end;
        double startMark, endMark;
    } cases[] = {
        {{10, 0}, {30, 0}, 99.5, 98.5},   // on the leg kept
        {{40, 0}, {160, 0}, 98, 101},     // the stretched leg whole
        {{100, 0}, {160, 0}, 99.5, 101},  // its second half, read from 70
        {{30, 0}, {60, 0}, 98.5, 98.5},   // across the vertex, each end on its own trace
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start.x << ".." << c.end.x);
        CHeatMainSegment segment = Segment(c.start, c.end);
        EXPECT_TRUE(wl::profile::TransferTraceMarks(old, 160, oldStation, segment));
        EXPECT_NEAR(segment.GetProfStart().y, c.startMark, 1e-9);
        EXPECT_NEAR(segment.GetProfEnd().y, c.endMark, 1e-9);
    }
}

}  // namespace
