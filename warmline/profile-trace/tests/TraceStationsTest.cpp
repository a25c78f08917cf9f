// Pipe marks and segments read off the traces of a profile, the traces of one profile in
// station order, slopes in their display units and the hint of a trace.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "profile/tests/SampleProfile.h"
#include "warmline/profile-trace/InclineUnits.h"
#include "warmline/profile-trace/ProfTrace.h"
#include "warmline/profile-trace/ProfileTraces.h"
#include "warmline/profile-trace/TraceHint.h"
#include "warmline/profile-trace/TraceStations.h"

namespace {

using kest::geometry::CPoint2d;
using wl::CHeatMainSegment;
using wl::profile::CProfTrace;
using wl::profile::TraceList;

std::shared_ptr<CProfTrace> Trace(CPoint2d start, CPoint2d end, double channel = 0) {
    CHeatMainSegment segment;
    segment.GetProfStart4M() = start;
    segment.GetProfEnd4M() = end;
    segment.SetChanelHeight(channel);
    return std::make_shared<CProfTrace>(segment, true);
}

TEST(TraceStations, ThePipeMarkComesFromTheFirstTraceCoveringTheStation) {
    // A slope, a drop at 20, a channel from 20 to 30.
    const TraceList traces = {Trace({0, 100}, {20, 99}), Trace({20, 99}, {20, 97.5}, 0.6),
                              Trace({20, 97.5}, {30, 98.5}, 0.6)};
    const struct {
        double station;
        bool withoutChannel;
        bool found;
        double mark;
    } cases[] = {
        {10, false, true, 99.5},
        {20, false, true, 99},
        {20 + 1e-7, false, true, 99 - 5e-9},  // the first trace still covers it
        {25, false, true, 98.6},
        {25, true, true, 98},
        {30 + 4e-7, true, true, 98.5 + 4e-8},
        {30 + 1e-6, true, false, -1},
        {-4e-7, false, true, 100 + 2e-8},
        {-1e-6, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        CPoint2d point(c.station, -1);
        EXPECT_EQ(wl::profile::GetTraceMark(traces, point, c.withoutChannel), c.found);
        EXPECT_NEAR(point.y, c.mark, 1e-9);
    }
    // With the drop first, the drop wins its station, its channel left out.
    const TraceList dropFirst = {traces[1], traces[2]};
    CPoint2d point(20, 0);
    ASSERT_TRUE(wl::profile::GetTraceMark(dropFirst, point, false));
    EXPECT_DOUBLE_EQ(point.y, 99);
}

TEST(TraceStations, TheSegmentLookupsTakeBothEndsExactly) {
    const TraceList traces = {Trace({0, 100}, {20, 99}), Trace({20, 99}, {30, 98})};
    const struct {
        double station;
        int trace;  // -1: none
    } cases[] = {{0, 0}, {20, 0}, {20 + 1e-12, 1}, {30, 1}, {30 + 1e-9, -1}, {-1e-9, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        CProfTrace* expected = c.trace < 0 ? nullptr : traces[c.trace].get();
        EXPECT_EQ(wl::profile::FindTraceAt(traces, {c.station, 0}), expected);
        EXPECT_EQ(wl::profile::GetTraceSegmentAt(traces, {c.station, 0}),
                  expected == nullptr ? nullptr : expected->GetSegment());
        CHeatMainSegment found;
        EXPECT_EQ(wl::profile::FindTraceSegment(traces, found, c.station), expected != nullptr);
        if (expected != nullptr) {
            EXPECT_DOUBLE_EQ(found.GetProfEnd().x, expected->GetSegment()->GetProfEnd().x);
        }
    }
}

TEST(TraceStations, TheInterpolationHoldsItsFirstMarkOnAVertical) {
    EXPECT_DOUBLE_EQ(wl::profile::InterpolateY({0, 10}, {10, 20}, {2.5, 0}), 12.5);
    EXPECT_DOUBLE_EQ(wl::profile::InterpolateY({0, 10}, {10, 20}, {15, 0}), 25);
    EXPECT_DOUBLE_EQ(wl::profile::InterpolateY({5, 10}, {5 + 5e-7, 20}, {5, 0}), 10);
}

// The index files traces by station; at every station, trace ends and the tolerances around
// them included, it answers as the functions over the whole list do, in list order.
TEST(TraceStationIndex, AnswersAsTheListDoesAtEveryStation) {
    const TraceList traces = {
        Trace({0, 100}, {20, 99}),          Trace({20, 99}, {20, 97.5}, 0.6),
        Trace({20, 97.5}, {30, 98.5}, 0.6), Trace({10, 101}, {25, 102}),  // over two others
        Trace({40, 96}, {35, 97}),           // backwards: covers nothing
        Trace({50, 95}, {50 + 5e-7, 95.5}),  // a vertical one within the tolerance
        Trace({60, 94}, {400, 90}),          // long, past a gap
        Trace({61, 93}, {62, 93.5}, 0.4),   Trace({70, std::nan("")}, {std::nan(""), 90}),
    };
    const wl::profile::CTraceStationIndex index(traces);
    std::vector<double> stations = {-1, 1e9, std::nan(""), INFINITY};
    for (double end : {0.0, 10.0, 20.0, 25.0, 30.0, 35.0, 40.0, 50.0, 60.0, 61.0, 62.0, 400.0})
        for (double offset :
             {-2e-6, -1e-6, -6e-7, -5e-7, -1e-7, 0.0, 1e-7, 5e-7, 6e-7, 1e-6, 2e-6, 0.5, 3.0})
            stations.push_back(end + offset);
    for (double station : stations) {
        SCOPED_TRACE(station);
        for (bool withoutChannel : {false, true}) {
            CPoint2d fromList(station, -1), fromIndex(station, -1);
            EXPECT_EQ(wl::profile::GetTraceMark(traces, fromList, withoutChannel),
                      index.GetTraceMark(fromIndex, withoutChannel));
            EXPECT_EQ(fromList.y, fromIndex.y);
            wl::profile::TraceMarkList listMarks, indexMarks;
            EXPECT_EQ(wl::profile::GetTraceMarksAt(traces, listMarks, {station, 0}, withoutChannel),
                      index.GetTraceMarksAt(indexMarks, {station, 0}, withoutChannel));
            std::vector<double> marks;
            index.GetTraceMarksAt(marks, {station, 0}, withoutChannel);
            ASSERT_EQ(indexMarks.size(), listMarks.size());
            ASSERT_EQ(marks.size(), listMarks.size());
            for (std::size_t i = 0; i < listMarks.size(); ++i) {
                EXPECT_EQ(indexMarks[i].first, listMarks[i].first);
                EXPECT_EQ(marks[i], listMarks[i].first);
                EXPECT_EQ(indexMarks[i].second.GetProfStart(), listMarks[i].second.GetProfStart());
                EXPECT_EQ(indexMarks[i].second.GetProfEnd(), listMarks[i].second.GetProfEnd());
            }
            double first = 0;
            const CHeatMainSegment* segment =
                index.FirstTraceMarkAt({station, 0}, withoutChannel, first);
            EXPECT_EQ(segment != nullptr, !listMarks.empty());
            if (segment != nullptr) {
                EXPECT_EQ(first, listMarks.front().first);
                EXPECT_EQ(segment->GetProfStart(), listMarks.front().second.GetProfStart());
            }
        }
        EXPECT_EQ(index.GetTraceSegmentAt({station, 0}),
                  wl::profile::GetTraceSegmentAt(traces, {station, 0}));
        CHeatMainSegment fromList, fromIndex;
        EXPECT_EQ(wl::profile::FindTraceSegment(traces, fromList, station),
                  index.FindTraceSegment(fromIndex, station));
        EXPECT_EQ(fromList.GetProfStart(), fromIndex.GetProfStart());
    }
    // Nothing filed, nothing found.
    CPoint2d point(10, -1);
    EXPECT_FALSE(wl::profile::CTraceStationIndex().GetTraceMark(point, true));
    EXPECT_FALSE(wl::profile::CTraceStationIndex(TraceList{Trace({5, 1}, {4, 1})})
                     .GetTraceMark(point, true));
}

// The supports' own test: a trace reaches the station when neither end is more than 1e-6 past
// it, and is a riser when its stations differ by less than 1e-6.
bool SupportTakes(const CHeatMainSegment& segment, double station) {
    const double start = segment.GetProfStart().x, end = segment.GetProfEnd().x;
    return !(start - station > 1e-6 || station - end > 1e-6 || std::abs(end - start) < 1e-6);
}

std::vector<const CProfTrace*> TakenFrom(auto&& traces, double station) {
    std::vector<const CProfTrace*> taken;
    for (const std::shared_ptr<CProfTrace>& trace : traces)
        if (SupportTakes(*trace->GetSegment(), station)) taken.push_back(trace.get());
    return taken;
}

// Segments 1e-6 long, touching ends, risers and traces reversed within the tolerance: among
// the traces near a station, the supports' test takes the very traces it takes from the whole
// list, in the same order, so a fixed support finds the same first pipe.
TEST(TraceStationIndex, TheTracesNearAStationHoldEveryOneTheSupportsTake) {
    const double nan = std::nan("");
    const TraceList traces = {
        Trace({0, 97}, {10, 96}),
        Trace({10, 100}, {10 + 1e-6, 101}),  // 1e-6 long, or a hair more once rounded
        Trace({10 + 1e-6, 99}, {20, 98}),    // touches it
        Trace({20, 98}, {20, 95}),           // a riser
        Trace({20, 95}, {20 + 1e-6, 94.5}),  // 1e-6 long at a riser's foot
        Trace({20 + 1e-6, 94.5}, {30, 94}),
        Trace({30 - 1e-6, 93}, {30, 92}),    // 1e-6 long, ending where the one before does
        Trace({40 + 1.5e-6, 90}, {40, 91}),  // reversed within the tolerance: still taken
        Trace({50 + 3e-6, 90}, {50, 91}),    // reversed by more: never taken
        Trace({60, 89}, {60 + 9e-7, 88}),    // shorter than 1e-6: a riser to the supports
        Trace({nan, 80}, {70, 81}),
        Trace({-5, 80}, {500, 70}),  // under everything, last in the list
    };
    const wl::profile::CTraceStationIndex index(traces);
    std::vector<double> stations = {nan, INFINITY, -INFINITY, -5, 500, 1e9};
    for (double end : {0.0, 10.0, 10 + 1e-6, 20.0, 20 + 1e-6, 30 - 1e-6, 30.0, 40.0, 40 + 1.5e-6,
                       50.0, 50 + 3e-6, 60.0, 70.0})
        for (double offset : {-3e-6, -2e-6, -1e-6, -5e-7, 0.0, 5e-7, 1e-6, 2e-6, 3e-6}) {
            stations.push_back(end + offset);
            stations.push_back(std::nextafter(end + offset, -INFINITY));
            stations.push_back(std::nextafter(end + offset, INFINITY));
        }
    std::size_t shared = 0;
    for (double station : stations) {
        SCOPED_TRACE(station);
        const std::vector<const CProfTrace*> fromList = TakenFrom(traces, station);
        const std::vector<const CProfTrace*> fromIndex =
            TakenFrom(index.TracesNear(station), station);
        EXPECT_EQ(fromIndex, fromList);
        if (fromList.size() > 1) ++shared;
    }
    // The table reaches the places where more than one trace is taken, so the first one counts.
    EXPECT_GT(shared, 20u);
    // At 10 the first pipe is the one ending there; within the tolerance of 40 the one
    // reversed by 1.5e-6; by the one reversed by more, the one without a start station.
    EXPECT_EQ(TakenFrom(index.TracesNear(10.0), 10.0).front(), traces[0].get());
    EXPECT_EQ(TakenFrom(index.TracesNear(40 + 7.5e-7), 40 + 7.5e-7).front(), traces[7].get());
    EXPECT_EQ(TakenFrom(index.TracesNear(50 + 1.5e-6), 50 + 1.5e-6).front(), traces[10].get());
}

TEST(TraceStationIndex, FilesTracesSpreadOverTheWholeRangeOfADouble) {
    // The stations of a damaged drawing: their span is past the largest double.
    const TraceList traces = {Trace({-1e308, 100}, {1e308, 90}), Trace({0, 50}, {10, 51}),
                              Trace({1.7e308, 20}, {1.79e308, 21})};
    const wl::profile::CTraceStationIndex index(traces);
    for (double station : {-1e308, -1.0, 0.0, 5.0, 1e308, 1.75e308, 1.79e308}) {
        SCOPED_TRACE(station);
        wl::profile::TraceMarkList listMarks, indexMarks;
        EXPECT_EQ(wl::profile::GetTraceMarksAt(traces, listMarks, {station, 0}, true),
                  index.GetTraceMarksAt(indexMarks, {station, 0}, true));
        EXPECT_EQ(indexMarks.size(), listMarks.size());
        EXPECT_EQ(index.GetTraceSegmentAt({station, 0}),
                  wl::profile::GetTraceSegmentAt(traces, {station, 0}));
    }
}

TEST(TraceStations, AProfilesTracesComeInStationOrderAndTheVerticalOnesOnAsk) {
    CProfTrace frame, other;
    const auto a = Trace({20, 99}, {30, 98});
    const auto drop = Trace({20 + 5e-7, 100}, {20, 99});  // same start within 1e-6, ends first
    const auto b = Trace({0, 100}, {20, 99});
    const auto elsewhere = Trace({5, 100}, {6, 100});
    const auto none = Trace({1, 100}, {2, 100});
    for (const auto& trace : {a, drop, b}) trace->SetProfile(&frame);
    elsewhere->SetProfile(&other);
    const TraceList all = {a, elsewhere, drop, none, b};

    std::vector<CHeatMainSegment> segments(1);  // appended after what is there
    std::vector<std::shared_ptr<CKestObject>> objects;
    ASSERT_TRUE(wl::profile::SelectProfileTraces(all, &frame, &segments, &objects, false));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0], b);
    EXPECT_EQ(objects[1], drop);
    EXPECT_EQ(objects[2], a);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_DOUBLE_EQ(segments[1].GetProfStart().x, 0);
    EXPECT_DOUBLE_EQ(segments[3].GetProfEnd().x, 30);

    objects.clear();
    ASSERT_TRUE(wl::profile::SelectProfileTraces(all, &frame, nullptr, &objects, true));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0], drop);

    CProfTrace empty;
    EXPECT_FALSE(wl::profile::SelectProfileTraces(all, &empty, nullptr, &objects, false));
    EXPECT_FALSE(wl::profile::SelectProfileTraces(all, nullptr, nullptr, &objects, false));
    EXPECT_FALSE(wl::profile::SelectProfileTraces(all, &frame, nullptr, nullptr, false));
    EXPECT_EQ(objects.size(), 1u);
}

TEST(InclineUnits, EachModeHasItsUnitAndConvertsBothWays) {
    const struct {
        int mode;
        const wchar_t* unit;
        double tangent;
        double shown;
    } cases[] = {{0, L"", 0.005, 0.005}, {1, L"рад.", 1, std::atan(1.0)}, {2, L"°", 1, 45},
                 {3, L"‰", 0.005, 5},    {4, L"%", 0.005, 0.5},           {7, L"", 0.005, 0},
                 {-1, L"", 0.005, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(wl::profile::GetInclineUnitText(c.mode), CString(c.unit));
        EXPECT_NEAR(wl::profile::InclineFromTangent(c.mode, c.tangent), c.shown, 1e-12);
        const double back = c.mode >= 0 && c.mode <= 4 ? c.tangent : 0;
        EXPECT_NEAR(wl::profile::InclineToTangent(c.mode, c.shown), back, 1e-12);
    }
}

TEST(TraceHint, EachEndWithGroundAboveItGivesItsDepthLine) {
    // A frame at 30° with its design ground line drawn from 105 at station 0 to 110 at 100.
    CProfInfo profile = profiletest::MakeProfile(30.0);
    geometry::polyline2d ground;
    ground.AddVertex(profile.GetProfilePoint(0, 105), 0.0);
    ground.AddVertex(profile.GetProfilePoint(100, 110), 0.0);
    profile.drawnRedLines[L"Проект"] = ground;
    const auto hint = [&profile](CPoint2d start, CPoint2d end) {
        CHeatMainSegment segment;
        segment.GetProfStart4M() = start;
        segment.GetProfEnd4M() = end;
        return wl::profile::TraceHintText(segment, profile);
    };
    EXPECT_EQ(hint({0, 103.5}, {100, 108.5}),
              CString(L"Сегмент сети Нач. загл.:\t1.50\nКон. загл.:\t1.50"));
    EXPECT_EQ(hint({-10, 103.5}, {100, 111}), CString(L"Сегмент сети Кон. загл.:\t-1.00"));
    EXPECT_EQ(hint({0, 106}, {-10, 111}), CString(L"Сегмент сети Нач. загл.:\t-1.00\n"));
    EXPECT_EQ(hint({-10, 103.5}, {110, 111}), CString(L"Сегмент сети "));
}

}  // namespace
