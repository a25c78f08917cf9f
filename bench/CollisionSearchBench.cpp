// The horizontal collision search over 1 000 trace segments (a grid of channel-less runs) and
// one rule set of 5 000 short lines scattered beside them, against GEOS: each segment's zone
// rectangle prepared, the points each object is searched by (the same points) tested against
// it and measured with GEOS's distance. Both sides find the same collisions in the same order
// before any time is printed.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/db/database/HostServices.h"
#include "warmline/collisions/CollisionSearch.h"
#include "warmline/collisions/CollisionZone.h"
#include "warmline/plan-model/PlanModel.h"

namespace {

// Times two ways of finding the same collisions and prints their ratio once the findings agree.
// Each benchmark builds its own Plan from the same formulas, so both sides search equal input.
// Each leaves the findings of its last iteration in a file-level vector, g_ours or g_geos. main
// must therefore run the benchmarks before it compares, and a side that did not run shows up as a
// disagreement.
constexpr int kSegments = 1000;
constexpr int kObjects = 5000;
constexpr double kLimit = 2.0;

// 40 runs of 25 segments, 40 units apart; each segment 20 long.
std::vector<bench::TraceLine> Grid() {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < kSegments; ++i) {
        const double x = (i % 25) * 20.0;
        // Integer division picks the run and the remainder the place in it: segment 30 is the
        // sixth of the second run, from (100, 40) to (120, 40). Neighbours in a run share an end
        // point.
        const double y = (i / 25) * 40.0;
        lines.push_back({{x, y, 0}, {x + 20.0, y, 0}});
    }
    return lines;
}

// Short lines between the runs, some within the limit of one.
wl::CollisionRuleSet Objects(AcDbDatabase* db) {
    wl::CollisionRuleSet set;
    set.name = L"Набор1";
    set.objectType = L"Водопровод";
    set.channellessDistance = kLimit;
    set.channelDistance = kLimit;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kObjects; ++i) {
        // The remainders scatter the starts over the 500 by 1600 field of the grid without random
        // numbers, so each call gives the same lines: number 100 starts at (231, 317).
        const double x = std::fmod(i * 7.31, 500.0);
        const double y = std::fmod(i * 3.17, 1600.0);
        AcDbObjectPointer<AcDbEntity> line;
        AcDbEntity* made = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 1.5, y + 0.5, 0));
        line.acquire(made);
        AcDbObjectId id;
        // Only lines that the drawing accepted enter the set, so each id in it belongs to model
        // space.
        if (space->appendAcDbEntity(id, line.object()) == Acad::eOk) set.objects.append(id);
    }
    return set;
}

struct Found {
    double x;
    double y;
    double real;
};

std::vector<Found> g_ours;
std::vector<Found> g_geos;

// The order of the members matters: the model is given a pointer to the route's draft, so the
// route is made before it and destroyed after it. Each Plan adds its lines to the working
// database, but its set holds only the ids it added itself.
struct Plan {
    bench::TraceRoute route{Grid()};
    std::vector<wl::CollisionRuleSet> sets{
        Objects(acdbHostApplicationServices()->workingDatabase())};
    wl::CPlanModel model;
    Plan() {
        model.SetDraft(&route.Draft());
        model.SetState(wl::CPlanModel::kObjects);
    }
};

void CollisionSearch(benchmark::State& state) {
    Plan plan;
    std::vector<wl::CollisionResult> results;
    for (auto _ : state) {
        wl::FindCollisions(plan.model, plan.sets, results);
        benchmark::DoNotOptimize(results.data());
    }
    // The library may call this function several times while it settles the iteration count, so
    // the findings of an earlier call are dropped. The copy is made outside the timed loop.
    g_ours.clear();
    for (const wl::CollisionResult& result : results)
        g_ours.push_back({result.x, result.y, result.realDistance});
    state.counters["collisions"] = static_cast<double>(results.size());
}

// GEOS's side over the points the search takes, in the search's order.
void GeosPreparedZones(benchmark::State& state) {
    Plan plan;
    const std::vector<wl::CollisionObject> objects = wl::CollisionObjects(plan.sets.front());
    const int scale = plan.model.GetScale();
    GEOSContextHandle_t geos = GEOS_init_r();
    // Runs parallel to objects: points[o][i] is the GEOS form of objects[o].points[i], which lets
    // an index chosen on one side fetch coordinates from the other. Built before the timed loop.
    std::vector<std::vector<GEOSGeometry*>> points;
    for (const wl::CollisionObject& object : objects) {
        points.emplace_back();
        for (const AcGePoint2d& p : object.points)
            points.back().push_back(GEOSGeom_createPointFromXY_r(geos, p.x, p.y));
    }
    for (auto _ : state) {
        g_geos.clear();
        for (const auto& [key, edge] : plan.model.GetTraceGraph()->GetEdgeMap()) {
            AcGePoint2dArray ring;
            // The limit is turned into drawing units here, and the distance is turned back below
            // by the inverse factor. At a scale of 500, a limit of 2.0 becomes 4 units, and a
            // distance of 4 units becomes 2.0 again.
            wl::BuildCollisionZone(kLimit * 1000.0 / scale, edge.GetSegment(), ring);
            // GEOS wants a closed ring, so there is one coordinate more than corners and the
            // remainder brings the last one back to the first: with four corners, i = 4 reads
            // corner 0.
            GEOSCoordSequence* shell = GEOSCoordSeq_create_r(geos, ring.length() + 1, 2);
            for (int i = 0; i <= ring.length(); ++i)
                GEOSCoordSeq_setXY_r(geos, shell, i, ring[i % ring.length()].x,
                                     ring[i % ring.length()].y);
            // The ring takes over the coordinate sequence and the polygon takes over the ring, so
            // destroying the zone frees all three.
            GEOSGeometry* zone = GEOSGeom_createPolygon_r(
                geos, GEOSGeom_createLinearRing_r(geos, shell), nullptr, 0);
            const GEOSPreparedGeometry* prepared = GEOSPrepare_r(geos, zone);
            GEOSCoordSequence* ends = GEOSCoordSeq_create_r(geos, 2, 2);
            const auto& start = edge.GetSegment().GetStart();
            const auto& end = edge.GetSegment().GetEnd();
            GEOSCoordSeq_setXY_r(geos, ends, 0, start.x, start.y);
            GEOSCoordSeq_setXY_r(geos, ends, 1, end.x, end.y);
            GEOSGeometry* axis = GEOSGeom_createLineString_r(geos, ends);
            for (std::size_t o = 0; o < objects.size(); ++o) {
                bool inside = false;
                // One covered point is enough, and points on the border count. GEOS answers 2 on
                // an exception, which the comparison with 1 treats as not covered.
                for (GEOSGeometry* point : points[o])
                    inside = inside || GEOSPreparedCovers_r(geos, prepared, point) == 1;
                if (!inside) continue;
                // Starting at the limit with >= admits a distance equal to it and gives ties to
                // the later point: 1.5, 1.2, 1.2 chooses index 2. If each point lies beyond the
                // limit, chosen stays -1 and nothing is recorded, although the zone covered one of
                // them.
                double best = kLimit;
                int chosen = -1;
                for (std::size_t i = 0; i < points[o].size(); ++i) {
                    double distance = 0.0;
                    GEOSDistance_r(geos, points[o][i], axis, &distance);
                    const double real = std::max(distance * scale / 1000.0, 0.0);
                    if (best >= real) {
                        best = real;
                        chosen = static_cast<int>(i);
                    }
                }
                if (chosen >= 0)
                    g_geos.push_back(
                        {objects[o].points[chosen].x, objects[o].points[chosen].y, best});
            }
            GEOSGeom_destroy_r(geos, axis);
            // The prepared geometry refers to the zone, so it has to go first.
            GEOSPreparedGeom_destroy_r(geos, prepared);
            GEOSGeom_destroy_r(geos, zone);
        }
        benchmark::DoNotOptimize(g_geos.data());
    }
    for (auto& object : points)
        for (GEOSGeometry* point : object) GEOSGeom_destroy_r(geos, point);
    GEOS_finish_r(geos);
    state.counters["collisions"] = static_cast<double>(g_geos.size());
}

BENCHMARK(CollisionSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(GeosPreparedZones)->Unit(benchmark::kMillisecond);

// Order and count matter too. Coordinates are compared exactly because both sides report points
// taken from the same objects, while the distances come from different arithmetic and get a
// tolerance.
bool SameFindings(const std::vector<Found>& a, const std::vector<Found>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Found& x, const Found& y) {
        return x.x == y.x && x.y == y.y && std::abs(x.real - y.real) < 1e-9;
    });
}

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    // Two empty lists would compare equal, so a run that found nothing is turned down as well.
    if (!SameFindings(g_ours, g_geos) || g_ours.empty()) {
        std::fprintf(stderr, "the sides disagree on the collisions (%zu against %zu)\n",
                     g_ours.size(), g_geos.size());
        return 1;
    }
    kest::bench::PrintRatios(
        "The horizontal collision search", "ms", "GEOS",
        {{"1 000 segments, 5 000 objects", collector.Time("CollisionSearch"),
          collector.Time("GeosPreparedZones"), "prepared zones and GEOS distance"}});
    benchmark::Shutdown();
    return 0;
}
