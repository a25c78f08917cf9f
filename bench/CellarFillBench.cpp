// One fill of a profile's cellar data: a 5 km profile with 1,000 pipe traces (every third in a
// channel, the marks rising and falling), 1,000 fixed and 1,000 sliding supports between the
// trace ends, asked at 4,000 stations for the pipe marks and depths, for the slope and slant
// distance of each range and for the supports' top marks, through the data objects the cellar
// module is handed. Against a bare loop computing the same values from the same vectors in one
// forward walk. Both sides give the same values before the times are printed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/cellar-data/NetObjectData.h"
#include "warmline/cellar-data/ProfDezudiAdapter.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-trace/InclineUnits.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace {

using kest::geometry::CPoint2d;

constexpr int kTraces = 1000;
constexpr double kTraceLength = 5.0;
constexpr int kStations = 4000;
// 5,000 m over 4,000 steps is 1.25 m, so every fourth station falls on a joint between traces. The
// step is exact in binary, so stations and trace ends meet without rounding.
constexpr double kStationStep = kTraces * kTraceLength / kStations;
constexpr double kSameStation = 1e-6;
constexpr double kCoverTolerance = 5e-7;
// Moves the question for a slope just inside its range, away from a joint at the range's start.
constexpr double kSlopeProbe = 0.001;
constexpr const wchar_t* kPath = L"c:\\cellar.dwg";

// A function of the end's number alone, so the end of one trace and the start of the next get the
// identical mark. A wave of half a metre lies on a fall of 1 mm per trace.
double PipeMarkAt(int end) { return 105.0 + 0.5 * std::sin(end * 0.37) - 0.001 * end; }

// Every value of one fill, in the order both sides compute them.
struct FillValues {
    std::vector<double> marks, depths, slopes, distances, fixedTops, slidingTops;
    // Compares the doubles exactly and the vectors' lengths too, so the bare loop has to reach its
    // values by arithmetic that rounds the same way.
    bool operator==(const FillValues&) const = default;
};

std::vector<double> Stations() {
    std::vector<double> stations;
    // Both ends are included, which makes 4,001 stations and 4,000 ranges between them.
    for (int i = 0; i <= kStations; ++i) stations.push_back(i * kStationStep);
    return stations;
}

class CellarBenchDrawing : public kest::bench::ProfileBenchDrawing {
public:
    CellarBenchDrawing() : ProfileBenchDrawing(kPath) {
        FillFrames(1, [](wl::CWLDraft& draft, int) {
            CProfInfo info = profiletest::GroundProfile();
            const double length = kTraces * kTraceLength;
            info.length = length;
            // The path is two halves of 2,500 m that add up to the profile's length, with no turn
            // between them.
            info.SetPathPntDist({length / 2, length / 2});
            info.SetAngleVec({0.0, 0.0});
            info.SetRedLineMap(
                {{L"Проект", profiletest::Line({{0, 108}, {length / 3, 110}, {length, 109}})}});
            info.SetBlackLineMap(
                {{L"Факт", profiletest::Line({{0, 107.5}, {length / 2, 109.5}, {length, 108}})}});
            auto frame = std::make_shared<wl::profile::CProfObject>();
            // Leaving early here or below puts no frame into the drawing. WithFrame then finds
            // none and skips its callback, and SameValues reports the failure.
            if (!frame->Set(info, wl::GetProfOpt())) return;
            frame->GetProfView()->SetDezudi(nullptr);
            if (!draft.GetProfObjectCollection().CreateObject(frame)) return;
            for (int i = 0; i < kTraces; ++i) {
                // Traces 0, 3, 6 and so on lie in a channel and get its height of 0.6 below. All
                // have the same short plan segment, as only their profile positions differ.
                wl::CHeatMainSegment segment(i % 3 == 0 ? wl::HeatingMainType::kThroughChannel
                                                        : wl::HeatingMainType::kChannelless,
                                             {0, 0}, {1, 0});
                // Trace i runs from 5i to 5(i + 1) metres, so the traces follow each other without
                // gaps, in the order SegmentWalk needs.
                segment.GetProfStart4M() = CPoint2d(i * kTraceLength, PipeMarkAt(i));
                segment.GetProfEnd4M() = CPoint2d((i + 1) * kTraceLength, PipeMarkAt(i + 1));
                segment.SetSectionNumber(L"1");
                segment.SetChanelHeight(i % 3 == 0 ? 0.6 : 0.0);
                auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
                trace->SetProfile(frame.get());
                draft.GetProfTraceCollection().CreateObject(trace);
            }
        });
    }

    // In a session of the drawing, its frame with the supports put on it.
    template <class Use>
    bool WithFrame(Use use) {
        return InSession([&](wl::CWLDraft& draft) {
            auto& frames = draft.GetProfObjectCollection();
            // Without exactly one frame the callback is not run. Callers can tell only by what it
            // would have set.
            if (frames.GetCount() != 1) return;
            wl::profile::CProfObject* frame = frames.GetObjects().front().get();
            for (int i = 0; i < kTraces; ++i) {
                const double station = i * kTraceLength;
                wl::FixedSupportInfo fixed;
                // Supports stand a quarter and three quarters along their trace, which are
                // stations of the fill: trace 2 has a fixed one at 11.25 m and a sliding one at
                // 13.75 m. Each is therefore met by exactly one station.
                fixed.SetProfPos(CPoint2d(station + 1.25, 106.0 + 0.001 * i));
                fixed.GetSupportMap4M()[L"Т1"] = L"Опора;ГОСТ;НО-1";
                draft.GetProfFixedSupportCollection().AddCopy(
                    wl::profile::CProfFixedSupport(fixed));
                // back() is the copy just added, so the profile has to be set before another
                // support is put into the collection.
                draft.GetProfFixedSupportCollection().GetObjects().back()->SetProfile(frame);
                wl::SLSupportInfo sliding;
                sliding.SetProfPos(CPoint2d(station + 3.75, 105.5 + 0.001 * i));
                sliding.SetHeight(2.0 + 0.001 * i);
                draft.GetProfSupportCollection().AddCopy(wl::profile::CProfSupport(sliding));
                draft.GetProfSupportCollection().GetObjects().back()->SetProfile(frame);
            }
            use(draft, *frame);
        });
    }
};

CellarBenchDrawing& TheDrawing() {
    // Built at the first call and then shared by the check and both benchmarks, so all of them
    // work on one drawing.
    static CellarBenchDrawing drawing;
    return drawing;
}

void PointValues(dezudi::IDezudiData* data, double station, std::vector<double>& out) {
    // A missing data object adds nothing, which leaves the list short and shows up in the
    // comparison of the two sides.
    if (data != nullptr) data->GetPointValues(station, out);
}

void RangeValue(dezudi::IDezudiData* data, double from, double to, std::vector<double>& out) {
    int kind = 0;
    double value = 0.0;
    CString unit, text;
    if (data != nullptr && data->GetRangeData(from, to, kind, value, unit, text))
        out.push_back(value);
}

// What the cellar module asks of the profile's data objects, station by station and range by
// range, as one fill of a cellar with these sections does.
FillValues SessionFill(wl::profile::CProfObject& frame, const std::vector<double>& stations) {
    // The adapter is made anew for each fill, so preparing its data objects is part of the
    // measured time. The pointers fetched from it are used only while it lives.
    wl::CProfDezudiAdapter adapter(&frame);
    dezudi::IDezudiData* marks = adapter.GetData({L"Трасса", L"Отметки"});
    dezudi::IDezudiData* depths = adapter.GetData({L"Трасса", L"Глубина"});
    dezudi::IDezudiData* slopes = adapter.GetData({L"Трасса", L"Уклон"});
    dezudi::IDezudiData* distances = adapter.GetData({L"Трасса", L"Расстояние"});
    dezudi::IDezudiData* fixedTops = adapter.GetData({L"Неподвижная опора", L"Отметка_верха"});
    dezudi::IDezudiData* slidingTops = adapter.GetData({L"Опора", L"Отметка_верха"});
    FillValues values;
    for (double station : stations) {
        PointValues(marks, station, values.marks);
        PointValues(depths, station, values.depths);
        PointValues(fixedTops, station, values.fixedTops);
        PointValues(slidingTops, station, values.slidingTops);
    }
    // One pass less than there are stations, as each range joins a station to the one before it.
    for (std::size_t i = 1; i < stations.size(); ++i) {
        RangeValue(slopes, stations[i - 1], stations[i], values.slopes);
        RangeValue(distances, stations[i - 1], stations[i], values.distances);
    }
    return values;
}

// The vectors the bare loop starts from: the profile's segments in station order and the
// supports' records, as the collections hold them.
struct BareInput {
    // These are copies, taken by Input before the timing starts, so the bare loop is charged for
    // the arithmetic and not for collecting the records.
    std::vector<wl::CHeatMainSegment> segments;
    std::vector<wl::FixedSupportInfo> fixed;
    std::vector<wl::SLSupportInfo> sliding;
    CProfInfo geometry;
    int slopeUnit = 0;
};

BareInput Input(wl::CWLDraft& draft, wl::profile::CProfObject& frame) {
    BareInput input;
    draft.GetProfTraceCollection().GetProfileTraces(&frame, &input.segments, nullptr, false);
    draft.GetProfFixedSupportCollection().GetProfileObjects(&frame, &input.fixed, nullptr);
    draft.GetProfSupportCollection().GetProfileObjects(&frame, &input.sliding, nullptr);
    input.geometry = frame.GetProfView()->GetProfInfo();
    // Read once here; the slopes need the same unit as the session's for the values to match.
    input.slopeUnit = wl::OptionValue<int>(L"profile_opt", L"profile-incline-unit");
    return input;
}

bool IsVertical(const wl::CHeatMainSegment& s) {
    // Such a trace has no single mark at its station, so the walks pass over it, or take its
    // higher end for a distance.
    return std::fabs(s.GetProfEnd().x - s.GetProfStart().x) <= kSameStation;
}

// A forward walk over segments that follow each other along the profile: the first index of
// those that may still cover stations from here on.
class SegmentWalk {
public:
    explicit SegmentWalk(const std::vector<wl::CHeatMainSegment>& segments)
        : m_segments(segments) {}

    // Visits the segments that cover the station, in order, until the visitor returns true.
    // Stations must not go down from one call to the next, because m_first never moves back.
    template <class Visit>
    void Covering(double station, double tolerance, Visit visit) {
        // Drops only segments that end more than 1e-6 before the station, and no caller passes a
        // larger tolerance, so none that still counts is lost. At 5.0 the trace ending there stays
        // and is visited with the next one; at 6.25 it is dropped.
        while (m_first < m_segments.size() &&
               m_segments[m_first].GetProfEnd().x + kSameStation < station)
            ++m_first;
        // Looks ahead with its own index, since the segments visited now may cover the next
        // station too.
        for (std::size_t i = m_first; i < m_segments.size(); ++i) {
            const wl::CHeatMainSegment& s = m_segments[i];
            // Segments come in order of their starts, so all the later ones start beyond the
            // station as well.
            if (s.GetProfStart().x - tolerance > station) break;
            if (s.GetProfEnd().x + tolerance >= station && visit(s)) return;
        }
    }

private:
    // Held by reference, so the vector has to outlive the walk.
    const std::vector<wl::CHeatMainSegment>& m_segments;
    std::size_t m_first = 0;
};

template <class Record>
class RecordWalk {
public:
    explicit RecordWalk(const std::vector<Record>& records) : m_records(records) {}

    // Returns the first record within 1e-6 of the station, or null. With records at 1.25 and 6.25,
    // station 0 gives null, 1.25 gives the first, and 2.5 moves on to the second and gives null. A
    // match is not used up: asking for the same station again returns it again. Stations must not
    // go down between calls.
    const Record* At(double station) {
        while (m_next < m_records.size() &&
               m_records[m_next].GetProfPos().x <= station - kSameStation)
            ++m_next;
        if (m_next < m_records.size() &&
            std::abs(m_records[m_next].GetProfPos().x - station) < kSameStation)
            return &m_records[m_next];
        return nullptr;
    }

private:
    const std::vector<Record>& m_records;
    std::size_t m_next = 0;
};

double Mark(const wl::CHeatMainSegment& s, double station, bool withoutChannel) {
    const double mark = wl::profile::InterpolateY(s.GetProfStart(), s.GetProfEnd(), {station, 0.0});
    // With false the channel's height is added on top; both uses in the bare loop ask for the pipe
    // itself.
    return withoutChannel ? mark : mark + s.GetChanelHeight();
}

// The pipe mark of the first covering trace, as a range's distance takes it.
bool PipeMark(SegmentWalk& walk, double station, double& mark) {
    bool found = false;
    // The visitor's assignment also returns true, which stops the walk at the first covering
    // trace. At a joint that is the trace ending there, and the next one starts from the same
    // mark.
    walk.Covering(station, kCoverTolerance, [&](const wl::CHeatMainSegment& s) {
        mark =
            IsVertical(s) ? std::max(s.GetProfStart().y, s.GetProfEnd().y) : Mark(s, station, true);
        return found = true;
    });
    return found;
}

FillValues BareFill(const BareInput& in, const std::vector<double>& stations) {
    FillValues values;
    SegmentWalk walk(in.segments);
    RecordWalk fixed(in.fixed);
    RecordWalk sliding(in.sliding);
    double value = 0.0;
    for (double station : stations) {
        // Returning false lets the walk go on, so a joint gives a mark for each of its two traces,
        // as the session does.
        walk.Covering(station, kSameStation, [&](const wl::CHeatMainSegment& s) {
            if (IsVertical(s)) return false;
            const double mark = Mark(s, station, true);
            values.marks.push_back(mark);
            // A depth is added only where the profile yields a level for this mark, straight after
            // the mark, so both lists keep the same order.
            if (double level = 0.0; in.geometry.GetProfLevel(station, mark, level))
                values.depths.push_back(level);
            return false;
        });
        if (const auto* record = fixed.At(station);
            record != nullptr && wl::CellarValue(wl::kFixedSupportCellarKind, L"Отметка_верха",
                                                 *record, in.geometry, value))
            values.fixedTops.push_back(value);
        if (const auto* record = sliding.At(station);
            record != nullptr &&
            wl::CellarValue(wl::kSupportCellarKind, L"Отметка_верха", *record, in.geometry, value))
            values.slidingTops.push_back(value);
    }
    // Each question gets its own walk. The first one has already run to the last station, and the
    // three below are asked at different stations of the same range, while a walk can only go
    // forward.
    SegmentWalk slopeWalk(in.segments);
    SegmentWalk fromWalk(in.segments);
    SegmentWalk toWalk(in.segments);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const double from = stations[i - 1], to = stations[i];
        // At 5.0 two traces would cover the station. At 5.001 only the second does, which is the
        // one that holds the range from 5.0 to 6.25.
        slopeWalk.Covering(from + kSlopeProbe, kSameStation, [&](const wl::CHeatMainSegment& s) {
            if (IsVertical(s)) return false;
            const double run = std::abs(s.GetProfEnd().x - s.GetProfStart().x);
            if (run >= kSameStation)
                values.slopes.push_back(wl::profile::InclineFromTangent(
                    in.slopeUnit, (s.GetProfEnd().y - s.GetProfStart().y) / run));
            return true;
        });
        double a = 0.0, b = 0.0;
        // The slant length of the pipe between the stations: 1.25 m along and the difference of
        // the two marks up or down.
        if (PipeMark(fromWalk, from, a) && PipeMark(toWalk, to, b))
            values.distances.push_back(std::hypot(to - from, b - a));
    }
    return values;
}

void SessionFill(benchmark::State& state) {
    const std::vector<double> stations = Stations();
    std::size_t count = 0;
    TheDrawing().WithFrame([&](wl::CWLDraft&, wl::profile::CProfObject& frame) {
        for (auto _ : state) {
            // The arguments pick the overload that does the fill, not this benchmark of the same
            // name.
            const FillValues values = SessionFill(frame, stations);
            count = values.marks.size();
            benchmark::DoNotOptimize(values);
        }
    });
    state.counters["marks"] = static_cast<double>(count);
}

void BareLoop(benchmark::State& state) {
    const std::vector<double> stations = Stations();
    TheDrawing().WithFrame([&](wl::CWLDraft& draft, wl::profile::CProfObject& frame) {
        // The copies are made once, before the timed loop.
        const BareInput input = Input(draft, frame);
        for (auto _ : state) {
            const FillValues values = BareFill(input, stations);
            benchmark::DoNotOptimize(values);
        }
    });
}

// Threads(1) appends /threads:1 to the name, and main looks the times up under that full name.
BENCHMARK(SessionFill)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->Threads(1);

// Both sides give the same values, and as many as the profile holds, or the times mean
// nothing.
bool SameValues() {
    // Stays false if the drawing yields no frame and the callback is never run.
    bool same = false;
    const std::vector<double> stations = Stations();
    TheDrawing().WithFrame([&](wl::CWLDraft& draft, wl::profile::CProfObject& frame) {
        // The expected counts are 4,001 + 999 = 5,000 marks and as many depths, 4,000 slopes and
        // distances, and 1,000 tops of each support kind. Fixing them keeps two equally empty
        // results from passing.
        const FillValues ours = SessionFill(frame, stations);
        // Two marks where traces meet, one elsewhere.
        same = ours.marks.size() == stations.size() + kTraces - 1 &&
               ours.depths.size() == ours.marks.size() && ours.slopes.size() == kStations &&
               ours.distances.size() == kStations && ours.fixedTops.size() == kTraces &&
               ours.slidingTops.size() == kTraces &&
               ours == BareFill(Input(draft, frame), stations);
    });
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before anything is timed, so a difference ends the program without printing a ratio.
    if (!SameValues()) {
        std::fprintf(stderr, "the two sides give different values\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "one cellar fill of a 5 km profile, 4 000 stations (aim: within 3x)", "ms", "bare loop",
        {{"cellar fill, one thread", collector.Time("SessionFill/threads:1"),
          collector.Time("BareLoop/threads:1"), "lower bound: one forward walk"}});
    benchmark::Shutdown();
    return 0;
}
