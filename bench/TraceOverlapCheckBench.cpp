// The route check's search for segments lying over each other, on a street grid of n segments
// (n = 4 000, 8 000 and 16 000), every fiftieth drawn a second time half a segment on, against
// GEOS: an STRtree of the same segments, each queried with its own box and each pair met tested
// with GEOS's overlay. Both sides must find the same stretches in the same order before the times
// are printed.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"

namespace {

constexpr int kSizes[] = {4000, 8000, 16000};
constexpr int kStreetSegments = 40;
constexpr int kSecondDrawnEvery = 50;
constexpr double kBlock = 10.0;

using Stretch = std::tuple<double, double, double, double>;

// East-west and north-south streets in turn, each of a run of blocks.
std::vector<bench::TraceLine> Streets(int segments) {
    std::vector<bench::TraceLine> lines;
    for (int at = 0; static_cast<int>(lines.size()) < segments; ++at) {
        const int street = at / kStreetSegments;
        const double along = (at % kStreetSegments) * kBlock;
        const double across = (street / 2) * kBlock;
        const bool eastward = street % 2 == 0;
        const auto point = [&](double a) {
            return eastward ? AcGePoint3d(a, across, 0) : AcGePoint3d(across, a, 0);
        };
        lines.push_back({point(along), point(along + kBlock)});
        if (at % kSecondDrawnEvery == 0 && static_cast<int>(lines.size()) < segments)
            lines.push_back({point(along + kBlock / 2), point(along + kBlock * 1.5)});
    }
    return lines;
}

// The session's host, keeping the stretch of every overlap the check reports.
class OverlapsKept : public kest::bench::SessionBenchHost {
public:
    void AddError(const CString&, const CString&, const AcDbExtents& extents, int) override {
        stretches.emplace_back(extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x,
                               extents.maxPoint().y);
    }
    std::vector<Stretch> stretches;
};

std::vector<Stretch> CheckedRoute(bench::TraceRoute& route) {
    wl::ISessionHost* session = wl::GetSessionHost();
    OverlapsKept kept;
    wl::SetSessionHost(&kept);
    route.Draft().GetTraceCollection().CheckSegments();
    wl::SetSessionHost(session);
    return kept.stretches;
}

// GEOS's side: the pairs in the order of the segments, each overlay's line a stretch.
std::vector<Stretch> GeosOverlaps(const std::vector<bench::TraceLine>& lines) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::vector<GEOSGeometry*> geometries;
    GEOSSTRtree* tree = GEOSSTRtree_create_r(geos, 10);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        GEOSCoordSequence* ends = GEOSCoordSeq_create_r(geos, 2, 2);
        GEOSCoordSeq_setXY_r(geos, ends, 0, lines[at].start.x, lines[at].start.y);
        GEOSCoordSeq_setXY_r(geos, ends, 1, lines[at].end.x, lines[at].end.y);
        geometries.push_back(GEOSGeom_createLineString_r(geos, ends));
        GEOSSTRtree_insert_r(geos, tree, geometries.back(), reinterpret_cast<void*>(at));
    }
    std::vector<Stretch> stretches;
    std::vector<std::size_t> met;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        met.clear();
        GEOSSTRtree_query_r(
            geos, tree, geometries[at],
            [](void* item, void* data) {
                static_cast<std::vector<std::size_t>*>(data)->push_back(
                    reinterpret_cast<std::size_t>(item));
            },
            &met);
        std::sort(met.begin(), met.end());
        for (const std::size_t other : met) {
            if (other <= at) continue;
            GEOSGeometry* shared = GEOSIntersection_r(geos, geometries[at], geometries[other]);
            double length = 0.0;
            if (shared != nullptr && GEOSGeomTypeId_r(geos, shared) == GEOS_LINESTRING &&
                GEOSLength_r(geos, shared, &length) == 1 && length > 1e-6) {
                double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                GEOSGeom_getXMin_r(geos, shared, &x0);
                GEOSGeom_getYMin_r(geos, shared, &y0);
                GEOSGeom_getXMax_r(geos, shared, &x1);
                GEOSGeom_getYMax_r(geos, shared, &y1);
                stretches.emplace_back(x0, y0, x1, y1);
            }
            if (shared != nullptr) GEOSGeom_destroy_r(geos, shared);
        }
    }
    GEOSSTRtree_destroy_r(geos, tree);
    for (GEOSGeometry* geometry : geometries) GEOSGeom_destroy_r(geos, geometry);
    GEOS_finish_r(geos);
    return stretches;
}

void RouteCheck(benchmark::State& state) {
    bench::TraceRoute route(Streets(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(CheckedRoute(route).size());
}

void GeosStrTreeOverlay(benchmark::State& state) {
    const std::vector<bench::TraceLine> lines = Streets(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(GeosOverlaps(lines).size());
}

BENCHMARK(RouteCheck)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(GeosStrTreeOverlay)->Apply(kest::bench::AtSizes<kSizes>);

bool SameStretches() {
    return kest::bench::SameAt(
        {kSizes[0]},
        [](int segments) {
            const std::vector<bench::TraceLine> lines = Streets(segments);
            bench::TraceRoute route(lines);
            const std::vector<Stretch> ours = CheckedRoute(route);
            return !ours.empty() && ours == GeosOverlaps(lines);
        },
        "segments: the check and GEOS find different stretches");
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv, SameStretches,
        {"The route check: segments lying over each other", "GEOS", "street grid", "segments",
         "RouteCheck", "GeosStrTreeOverlay", "", "lower bound: STRtree and overlay"},
        kSizes);
}
