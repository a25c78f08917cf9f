// Splitting profiles over one street trace at their mutual crossings, against GEOS noding the
// same profiles (as lines of distance along the trace and height) in the same program, both
// on one thread. Each run reports both times and their ratio; the table ends with how both
// grow from 10^3 to 10^4 profiles.

#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <omp.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"

namespace {

using kest::geometry::CContext;
using kest::geometry::CPoint2d;
using kest::geometry::CPolyline3d;
using kest::geometry::CSegmentLine2d;
using kest::geometry::DistMark;

// A fixed sequence of numbers in [0, 1).
class Sequence {
public:
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state = 2024;
};

// About this many profiles lie over any point of the trace, as a street carries its ground
// line, supply and return pipes and their casings.
constexpr int kProfilesPerPoint = 12;
// A piece covers this many blocks of the street grid; a block is 100 m with a survey vertex
// every 25 m.
constexpr int kBlocksPerPiece = 30;
constexpr int kVerticesPerBlock = 4;

struct Plan {
    std::vector<CPoint2d> trace;
    std::vector<CPolyline3d> lines;
};

// The ground along the trace, in metres.
double Ground(double dist) {
    return 100.0 + 5.0 * std::sin(dist / 300.0) + 2.0 * std::sin(dist / 71.0);
}

// A trace that zigzags through a street grid, and profiles over pieces of it: the ground
// itself and pipes at wandering depths below it, which now and then cross each other.
Plan MakePlan(int count) {
    Sequence random;
    Plan plan;
    const int blocks = std::max(kBlocksPerPiece * 2, count * kBlocksPerPiece / kProfilesPerPoint);
    CPoint2d at(0, 0);
    plan.trace.push_back(at);
    for (int b = 0; b < blocks; ++b) {
        // Mostly east, turning north or south at some corners.
        const double turn = random.next();
        const CPoint2d step = turn < 0.6   ? CPoint2d(25, 0)
                              : turn < 0.8 ? CPoint2d(0, 25)
                                           : CPoint2d(0, -25);
        for (int v = 0; v < kVerticesPerBlock; ++v) {
            at = CPoint2d(at.x + step.x, at.y + step.y);
            plan.trace.push_back(at);
        }
    }
    const int vertices = static_cast<int>(plan.trace.size());
    const int span = kBlocksPerPiece * kVerticesPerBlock;
    for (int k = 0; k < count; ++k) {
        const int from = static_cast<int>(random.next() * (vertices - span - 1));
        const int to = from + span / 2 + static_cast<int>(random.next() * span / 2);
        const CSegmentLine2d piece(
            std::vector<CPoint2d>(plan.trace.begin() + from, plan.trace.begin() + to + 1));
        const double start = 25.0 * from;
        const double length = piece.GetLength();
        CPolyline3d line(piece);
        const bool ground = k % 5 == 0;
        double depth = ground ? 0.0 : 1.0 + 2.0 * random.next();
        for (double d = 0.0;; d += 20.0 + 40.0 * random.next()) {
            const double dist = std::min(d, length);
            line.Append(DistMark(dist, Ground(start + dist) - depth));
            if (dist == length) break;
            if (!ground) depth = std::clamp(depth + 0.6 * (random.next() - 0.5), 0.8, 3.5);
        }
        plan.lines.push_back(line);
    }
    return plan;
}

// The profiles as GEOS sees them: vertex lists along the trace.
std::vector<std::vector<CPoint2d>> Profiles(const Plan& plan, const CSegmentLine2d& trace) {
    std::vector<std::vector<CPoint2d>> profiles;
    for (const CPolyline3d& line : plan.lines) {
        CPoint2d start;
        double shift = 0.0;
        line.GetPoly()->GetStartPoint(start);
        trace.GetDistAtPoint(start, shift, CContext::gTol);
        std::vector<CPolyline3d::Vertex> vertices;
        line.GetPoints(vertices);
        std::vector<CPoint2d>& profile = profiles.emplace_back();
        for (const CPolyline3d::Vertex& v : vertices)
            profile.emplace_back(v.first.dist + shift, v.first.value);
    }
    return profiles;
}

// Nodes the profiles as one multi-line; the number of noded pieces.
int NodeWithGeos(GEOSContextHandle_t geos, const std::vector<std::vector<CPoint2d>>& profiles) {
    std::vector<GEOSGeometry*> lines;
    for (const std::vector<CPoint2d>& profile : profiles) {
        GEOSCoordSequence* coords =
            GEOSCoordSeq_create_r(geos, static_cast<unsigned>(profile.size()), 2);
        for (unsigned i = 0; i < profile.size(); ++i) {
            GEOSCoordSeq_setXY_r(geos, coords, i, profile[i].x, profile[i].y);
        }
        lines.push_back(GEOSGeom_createLineString_r(geos, coords));
    }
    GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, lines.data(),
                                                    static_cast<unsigned>(lines.size()));
    GEOSGeometry* noded = GEOSNode_r(geos, all);
    const int pieces = noded ? GEOSGetNumGeometries_r(geos, noded) : -1;
    if (noded) GEOSGeom_destroy_r(geos, noded);
    GEOSGeom_destroy_r(geos, all);
    return pieces;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Argument: the number of polylines. The manual time is ours; the counters give GEOS's time
// and the ratio ours / GEOS.
void BM_SplitPolylinesAgainstGeos(benchmark::State& state) {
    const Plan plan = MakePlan(static_cast<int>(state.range(0)));
    const CSegmentLine2d trace(plan.trace);
    const std::vector<std::vector<CPoint2d>> profiles = Profiles(plan, trace);
    const GEOSContextHandle_t geos = GEOS_init_r();
    double ours = 0.0, theirs = 0.0;
    std::size_t changedCount = 0;
    int pieces = 0;
    for (auto _ : state) {
        std::vector<CPolyline3d> lines = plan.lines;
        std::vector<CPolyline3d*> pointers;
        for (CPolyline3d& line : lines) pointers.push_back(&line);
        std::vector<CPolyline3d*> changed;
        const auto start = std::chrono::steady_clock::now();
        kest::geometry::UpdateByIntersection(pointers, changed, &trace);
        const auto split = std::chrono::steady_clock::now();
        pieces = NodeWithGeos(geos, profiles);
        const auto noded = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(split - start));
        ours += Seconds(split - start);
        theirs += Seconds(noded - split);
        changedCount = changed.size();
    }
    GEOS_finish_r(geos);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1e3 * ours / runs;
    state.counters["geos_ms"] = 1e3 * theirs / runs;
    state.counters["ratio"] = theirs > 0.0 ? ours / theirs : 0.0;
    state.counters["changed"] = static_cast<double>(changedCount);
    state.counters["geos_pieces"] = pieces;
}

BENCHMARK(BM_SplitPolylinesAgainstGeos)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // GEOS nodes on one thread; so does the split here, to compare like with like.
    omp_set_num_threads(1);
    kest::bench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<kest::bench::RatioRow> rows;
    for (const int lines : {100, 1000, 10000}) {
        const std::string name =
            "BM_SplitPolylinesAgainstGeos/" + std::to_string(lines) + "/manual_time";
        rows.push_back({std::to_string(lines) + " polylines", reporter.Counter(name, "ours_ms"),
                        reporter.Counter(name, "geos_ms")});
    }
    kest::bench::PrintRatios("Splitting at mutual crossings against GEOS noding, one thread", "ms",
                             "GEOS", rows);
    kest::bench::PrintGrowth("growth exponent, 10^3 to 10^4", "GEOS", 1000, 10000, rows[1],
                             rows[2]);
    benchmark::Shutdown();
    return 0;
}
