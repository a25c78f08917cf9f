// The level at a point of a trace segment from the drawing's elevation marks, as the session's
// mark calculator asks it when the terrain model is not read: 1 000 requests, each a GetMarkAt
// over all 10 000 marks (100 segments of a route, 100 marks on each in two groups), against a
// plain walk that finds the same two enclosing marks of each group without sorting. Both
// sides' levels are compared before the times are printed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "ElevationMarks.h"
#include "RatioReport.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/DocManager.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/session/ObjectCache.h"

namespace {

constexpr int kSegments = 100;
constexpr int kMarksPerSegment = 100;
constexpr int kRequests = 1000;
constexpr double kSegmentLength = 100.0;
const wchar_t* const kGroups[] = {L"Земля", L"Съемка"};

struct Segment {
    AcGePoint2d start;
    AcGePoint2d end;
};

struct Request {
    AcGePoint2d point;
    std::size_t segment;
};

// A zigzag route: every segment turns against the one before.
Segment SegmentAt(int i) {
    const double x = i * 80.0;
    const double y = (i % 2) * 60.0;
    return {{x, y}, {x + 80.0, 60.0 - y}};
}

AcGePoint2d Along(const Segment& segment, double t) {
    return segment.start + (segment.end - segment.start) * (t / kSegmentLength);
}

// The marks as the plug-in stores them, loaded into their collection.
class MarkedRoute {
public:
    MarkedRoute() {
        auto owned = std::make_unique<AcDbDatabase>();
        m_db = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), L"c:\\marks.dwg");
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
        const AcDbObjectId block = bench::AddMarkBlock(m_db);
        std::mt19937 random(20261229);
        std::uniform_real_distribution<double> level(90.0, 130.0);
        AcDbObjectPointer<AcDbBlockTableRecord> space(m_db->modelSpaceId(), AcDb::kForWrite);
        for (int s = 0; s < kSegments; ++s) {
            m_segments.push_back(SegmentAt(s));
            for (int m = 0; m < kMarksPerSegment; ++m) {
                // Each group on its own stations, the second between the first's.
                const double t = (m / 2) * 2.0 + (m % 2) + 0.5;
                const AcGePoint2d at = Along(m_segments.back(), t);
                AcDbObjectPointer<AcDbEntity> entity;
                AcDbEntity* made =
                    new AcDbBlockReference(AcGePoint3d(at.x, at.y, level(random)), block);
                entity.acquire(made);
                AcDbObjectId id;
                if (space->appendAcDbEntity(id, entity.object()) != Acad::eOk) return;
                bench::StampMark(entity.object(), m_db, kGroups[m % 2]);
                m_cache.Add(wl::plan::CMarkPoint::GetCode(), id);
            }
        }
        space.close();
        m_marks = std::make_unique<wl::plan::CMarkPointCollection>(m_cache);
        m_marks->Load();
        std::uniform_real_distribution<double> station(0.0, kSegmentLength);
        std::uniform_int_distribution<std::size_t> segment(0, kSegments - 1);
        for (int r = 0; r < kRequests; ++r) {
            const std::size_t on = segment(random);
            m_requests.push_back({Along(m_segments[on], station(random)), on});
        }
    }
    ~MarkedRoute() {
        m_marks.reset();
        acDocManager->closeAll();
    }

    const wl::plan::CMarkPointCollection& Marks() const { return *m_marks; }
    const std::vector<Segment>& Segments() const { return m_segments; }
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    AcDbDatabase* m_db = nullptr;
    wl::CObjectCache m_cache;
    std::unique_ptr<wl::plan::CMarkPointCollection> m_marks;
    std::vector<Segment> m_segments;
    std::vector<Request> m_requests;
};

MarkedRoute& TheRoute() {
    static MarkedRoute route;
    return route;
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The peer: per group, the nearest mark of the segment at or before the point and at or after
// it along the segment, in one walk of all marks; the first group in name order with both
// gives the interpolated level.
double PlainLevel(const std::vector<const dtm::CGroundMark*>& marks, const Request& request,
                  const Segment& segment) {
    const double length = segment.start.distanceTo(segment.end);
    const double here = segment.start.distanceTo(request.point);
    struct Side {
        double at = 0.0;
        double level = 0.0;
        bool found = false;
    };
    struct Bracket {
        Side before;
        Side after;
    };
    Bracket brackets[std::size(kGroups)];
    for (const dtm::CGroundMark* mark : marks) {
        if (mark->GetType() != dtm::CGroundMark::Project) continue;
        const double at = segment.start.distanceTo(mark->GetPos());
        if (std::fabs(length - at - segment.end.distanceTo(mark->GetPos())) >= 1e-6) continue;
        std::size_t group = 0;
        while (group < std::size(kGroups) && mark->GetSurface() != kGroups[group]) ++group;
        if (group == std::size(kGroups)) continue;
        Bracket& bracket = brackets[group];
        if (at <= here && (!bracket.before.found || at > bracket.before.at))
            bracket.before = {at, mark->GetMark(), true};
        if (at >= here && (!bracket.after.found || at < bracket.after.at))
            bracket.after = {at, mark->GetMark(), true};
    }
    for (const Bracket& bracket : brackets) {
        if (!bracket.before.found || !bracket.after.found) continue;
        const double span = bracket.after.at - bracket.before.at;
        if (span <= 0.0) return bracket.before.level;
        return bracket.before.level +
               (bracket.after.level - bracket.before.level) * (here - bracket.before.at) / span;
    }
    return kNone;
}

std::vector<double> OurLevels() {
    const MarkedRoute& route = TheRoute();
    std::vector<double> levels;
    for (const Request& request : route.Requests()) {
        const Segment& segment = route.Segments()[request.segment];
        double level = 0.0;
        levels.push_back(
            route.Marks().GetMarkAt(request.point, level, segment.start, segment.end, true)
                ? level
                : kNone);
    }
    return levels;
}

std::vector<double> PlainLevels() {
    const MarkedRoute& route = TheRoute();
    std::vector<const dtm::CGroundMark*> marks;
    route.Marks().GetGroundMarks(marks);
    std::vector<double> levels;
    for (const Request& request : route.Requests())
        levels.push_back(PlainLevel(marks, request, route.Segments()[request.segment]));
    return levels;
}

void MarkAtEveryRequest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(OurLevels());
    state.counters["marks"] = static_cast<double>(TheRoute().Marks().GetCount());
}

void PlainWalkPerRequest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlainLevels());
}

BENCHMARK(MarkAtEveryRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalkPerRequest)->Unit(benchmark::kMillisecond);

// The same levels on both sides, or the times mean nothing.
bool SameLevels() {
    if (TheRoute().Marks().GetCount() != static_cast<std::size_t>(kSegments * kMarksPerSegment))
        return false;
    const std::vector<double> ours = OurLevels();
    const std::vector<double> plain = PlainLevels();
    int answered = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (std::isnan(ours[i]) != std::isnan(plain[i])) return false;
        if (std::isnan(ours[i])) continue;
        ++answered;
        if (std::fabs(ours[i] - plain[i]) > 1e-9) return false;
    }
    // Only a request before a segment's first mark or past its last has none.
    return answered > kRequests * 9 / 10;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameLevels()) {
        std::fprintf(stderr, "the two sides give different levels\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios("1 000 levels over 10 000 elevation marks (bound: 1 000 ms)", "ms",
                             "plain walk",
                             {{"GetMarkAt per request", collector.Time("MarkAtEveryRequest"),
                               collector.Time("PlainWalkPerRequest")}});
    benchmark::Shutdown();
    return 0;
}
