// The automatic check's pass over trace ends that stop short of another segment, on 5 000
// segments (base lines with spurs whose starts lie on them, 0.0005 or 0.002 off them), against
// GEOS: an STRtree of the same segments, queried with each vertex's 0.001 box, and GEOS's
// distance. Both sides give the same findings in the same order before any time is printed.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-check/ShortEnds.h"

namespace {

constexpr int kSegments = 5000;
// Each base line is crossed by its spur's x at the middle, so the offset is the spur start's
// distance from it. 0.0 touches and 0.002 is too far, and Find's limits of 1e-6 and 0.001 keep
// only 0.0005, so about a third of the spurs can give a finding.
constexpr double kOffsets[] = {0.0, 0.0005, 0.002};

// Half base lines on a grid, half spurs rising from their middles.
std::vector<bench::TraceLine> Network() {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < kSegments / 2; ++i) {
        // Fifty pairs to a row, 20 apart both ways: i = 51 lands at (20, 20). Base lines are 15
        // long and spurs about 10 high, so no pair comes near its neighbours and only the offsets
        // can produce short ends.
        const double x = (i % 50) * 20.0;
        const double y = (i / 50) * 20.0;
        lines.push_back({{x, y, 0}, {x + 15, y, 0}});
        const double offset = kOffsets[i % 3];
        lines.push_back({{x + 7.5, y + offset, 0}, {x + 7.5, y + 10, 0}});
    }
    return lines;
}

// GEOS's side over the graph's own segments and vertices.
class GeosShortEnds {
public:
    explicit GeosShortEnds(const wl::CTraceGraph& graph) : m_graph(graph), m_geos(GEOS_init_r()) {
        m_tree = GEOSSTRtree_create_r(m_geos, 10);
        for (const auto& [id, edge] : graph.GetEdgeMap()) {
            // The line string made below takes ownership of this sequence, so it is not destroyed
            // here.
            GEOSCoordSequence* ends = GEOSCoordSeq_create_r(m_geos, 2, 2);
            const auto& start = edge.GetSegment().GetStart();
            const auto& end = edge.GetSegment().GetEnd();
            GEOSCoordSeq_setXY_r(m_geos, ends, 0, start.x, start.y);
            GEOSCoordSeq_setXY_r(m_geos, ends, 1, end.x, end.y);
            // Lines are indexed by edge id. Taking the larger size keeps the vector from shrinking
            // when ids arrive out of order, and ids without an edge stay null, which the
            // destructor skips.
            m_lines.resize(std::max(m_lines.size(), id + 1), nullptr);
            m_lines[id] = GEOSGeom_createLineString_r(m_geos, ends);
            // The tree's item is the id itself cast to a pointer. It is never dereferenced, only
            // cast back in Find's callback.
            GEOSSTRtree_insert_r(m_geos, m_tree, m_lines[id], reinterpret_cast<void*>(id));
        }
        // The tree builds itself at its first query.
        GEOSGeometry* far = GEOSGeom_createPointFromXY_r(m_geos, -1e9, -1e9);
        // The point lies far from every segment, so the query finds nothing; it only moves the
        // building of the tree out of the timed Find calls.
        GEOSSTRtree_query_r(
            m_geos, m_tree, far, [](void*, void*) {}, nullptr);
        GEOSGeom_destroy_r(m_geos, far);
    }
    ~GeosShortEnds() {
        // The context goes last, because each of the other calls still needs it.
        GEOSSTRtree_destroy_r(m_geos, m_tree);
        for (GEOSGeometry* line : m_lines)
            if (line != nullptr) GEOSGeom_destroy_r(m_geos, line);
        GEOS_finish_r(m_geos);
    }
    // The class owns raw GEOS handles, and a copy would destroy them a second time.
    GeosShortEnds(const GeosShortEnds&) = delete;
    GeosShortEnds& operator=(const GeosShortEnds&) = delete;

    std::vector<wl::ShortEnd> Find() {
        std::vector<wl::ShortEnd> found;
        std::vector<std::size_t> incident;
        for (const auto& [vertex, node] : m_graph.GetVertexMap()) {
            const auto& at = node.GetPos();
            m_graph.GetIncedentEdges(vertex, incident);
            // The half side equals the upper distance limit, so no segment within 0.001 is missed.
            // The box is only a coarse filter: a segment near its corner can be 0.0014 away, which
            // the exact distance below rejects.
            GEOSGeometry* box = GEOSGeom_createRectangle_r(m_geos, at.x - 0.001, at.y - 0.001,
                                                           at.x + 0.001, at.y + 0.001);
            GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_geos, at.x, at.y);
            m_candidates.clear();
            GEOSSTRtree_query_r(
                m_geos, m_tree, box,
                [](void* item, void* data) {
                    static_cast<std::vector<std::size_t>*>(data)->push_back(
                        reinterpret_cast<std::size_t>(item));
                },
                &m_candidates);
            // The tree promises no order of hits. Sorting by edge id gives the order within a
            // vertex that SameFindings compares.
            std::sort(m_candidates.begin(), m_candidates.end());
            for (const std::size_t edge : m_candidates) {
                // A segment that ends at this vertex is connected to it and is no candidate for a
                // short end.
                if (std::find(incident.begin(), incident.end(), edge) != incident.end()) continue;
                double distance = 0.0;
                GEOSDistance_r(m_geos, point, m_lines[edge], &distance);
                if (1e-6 < distance && distance < 0.001) found.push_back({vertex, edge});
            }
            GEOSGeom_destroy_r(m_geos, point);
            GEOSGeom_destroy_r(m_geos, box);
        }
        return found;
    }

private:
    const wl::CTraceGraph& m_graph;
    GEOSContextHandle_t m_geos;
    GEOSSTRtree* m_tree = nullptr;
    std::vector<GEOSGeometry*> m_lines;
    std::vector<std::size_t> m_candidates;
};

// Each benchmark leaves the findings of its last iteration here, and main compares them after the
// run.
std::vector<wl::ShortEnd> g_ours;
std::vector<wl::ShortEnd> g_geos;

void ShortEndPass(benchmark::State& state) {
    bench::TraceRoute route(Network());
    const wl::CTraceGraph& graph = *route.Draft().GetTraceGraph();
    for (auto _ : state) {
        g_ours = wl::FindShortEnds(graph);
        benchmark::DoNotOptimize(g_ours.data());
    }
    state.counters["findings"] = static_cast<double>(g_ours.size());
}

void GeosStrTree(benchmark::State& state) {
    bench::TraceRoute route(Network());
    // The tree and the line geometries are built once, outside the loop; the box and point of each
    // vertex are made inside Find and are timed.
    GeosShortEnds geos(*route.Draft().GetTraceGraph());
    for (auto _ : state) {
        g_geos = geos.Find();
        benchmark::DoNotOptimize(g_geos.data());
    }
    state.counters["findings"] = static_cast<double>(g_geos.size());
}

BENCHMARK(ShortEndPass)->Unit(benchmark::kMillisecond);
BENCHMARK(GeosStrTree)->Unit(benchmark::kMillisecond);

bool SameFindings(const std::vector<wl::ShortEnd>& a, const std::vector<wl::ShortEnd>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.vertex == y.vertex && x.edge == y.edge;
    });
}

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    // A side that never ran leaves its vector empty and fails here as well, as do two sides that
    // agree on finding nothing.
    if (!SameFindings(g_ours, g_geos) || g_ours.empty()) {
        std::fprintf(stderr, "the sides disagree on the short ends (%zu against %zu)\n",
                     g_ours.size(), g_geos.size());
        return 1;
    }
    kest::bench::PrintRatios("The automatic check's short ends", "ms", "GEOS",
                             {{"short-end pass on 5 000 segments", collector.Time("ShortEndPass"),
                               collector.Time("GeosStrTree"), "STRtree and GEOS distance"}});
    benchmark::Shutdown();
    return 0;
}
