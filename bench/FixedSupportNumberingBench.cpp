// The automatic numbering of fixed supports along the depth-first walk of a zigzag route of
// n segments (n = 1 250, 2 500 and 5 000, a support in the middle of two segments of every
// five) from its first vertex, against the same numbering done bare: the near ends taken from
// one shortest-distance tree from the start vertex and each edge's supports from an R-tree of
// their places. Both sides' names are compared before the times are printed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <vector>

// The geometry library still reaches the older spelling of one of its own headers.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "BlockTemplate.h"
#include "RatioReport.h"
#include "TraceSegments.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/TempFolder.h"
#include "plinth/module/GeConversions.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/numbering/NetworkNumbering.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"

namespace {

// Each size is a multiple of five, which SupportsOf relies on: with 1251 segments the constructor
// would place 501 supports while SupportsOf would still give 500, and the run would be rejected.
constexpr int kSizes[] = {1250, 2500, 5000};
constexpr const wchar_t* kBlock = L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА";

// Each step is 36 across and 27 up or down, so every segment is exactly 45 long: vertex 0 is (0,
// 0), vertex 1 is (36, 27), vertex 2 is (72, 0).
AcGePoint3d Vertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

std::vector<bench::TraceLine> Zigzag(int segments) {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < segments; ++i) lines.push_back({Vertex(i), Vertex(i + 1)});
    return lines;
}

// Must agree with the choice of segments in SupportedRoute's constructor, remainders 0 and 2 of
// every five: 1250 segments give 250 * 2 = 500 supports.
int SupportsOf(int segments) { return segments / 5 * 2; }

// The route with a support in the middle of two segments of every five, unnamed.
class SupportedRoute {
public:
    explicit SupportedRoute(int segments) : m_route(Zigzag(segments)) {
        const std::wstring path = m_folder.Wide("Опоры неподвижные.dwg");
        bench::WriteBlockTemplate(path, kBlock);
        // The template must be written and the options set before the first CreateSupport below.
        // The options outlive the route, so each new route points the path at the file in its own
        // folder.
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportTemplatePath") = path.c_str();
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportBlockName") = kBlock;
        wl::OptionValue<CString>(L"fixed-support-opt", L"fixed-support-prefix") = L"Н-";
        m_route.Draft().SetScale(500);
        for (int i = 0; i < segments; ++i) {
            if (i % 5 != 0 && i % 5 != 2) continue;
            const AcGePoint3d a = Vertex(i);
            const AcGePoint3d b = Vertex(i + 1);
            wl::FixedSupportInfo info;
            info.SetPos(kest::geometry::CPoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0));
            // A failed creation ends the loop quietly. The shortfall is caught later, when
            // Numbered compares the collection's count with SupportsOf.
            if (!Supports().CreateSupport(info)) break;
        }
    }

    wl::plan::CFixedSupportCollection& Supports() {
        return m_route.Draft().GetFixedSupportCollection();
    }
    const wl::CTraceGraph& Graph() { return *m_route.Draft().GetTraceGraph(); }
    // The origin is Vertex(0), the free end of the zigzag, so a walk from here can take in the
    // whole route in one direction.
    std::size_t Start() { return Graph().FindVertex(kest::cad::ToKest(AcGePoint2d(0.0, 0.0))); }

    // The names come in the collection's order, not in the order of their numbers, so comparing
    // two such lists checks which support received which name.
    std::vector<CString> Names() {
        std::vector<CString> names;
        for (const auto& support : Supports().GetObjects())
            names.push_back(support->GetInfo().GetName());
        return names;
    }

private:
    // Declared before the route and so destroyed after it: the drawing is gone before the folder
    // holding its block template.
    kest::testing::TempFolder m_folder;
    bench::TraceRoute m_route;
};

// The number of vertices on the tree path from the start to each vertex; 0 for unreached.
std::vector<std::size_t> PathEntries(const wl::CTraceGraph& graph, std::size_t start) {
    const auto& adjacent = graph.GetAdjList();
    std::vector<double> distance(adjacent.size(), std::numeric_limits<double>::infinity());
    std::vector<std::size_t> entries(adjacent.size(), 0);
    using Candidate = std::pair<double, std::size_t>;
    // std::greater turns the queue round so that the smallest distance comes out first. On the
    // zigzag the vertices leave it as 0, 45, 90 and so on, and vertex i ends with i + 1 entries.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    distance[start] = 0.0;
    entries[start] = 1;
    queue.push({0.0, start});
    while (!queue.empty()) {
        const auto [reached, vertex] = queue.top();
        queue.pop();
        // A vertex is pushed again whenever a shorter way to it is found and its older candidates
        // stay queued; this drops them once they surface.
        if (reached > distance[vertex]) continue;
        for (const auto& [next, edge] : adjacent[vertex]) {
            const double further = reached + graph.GetEdgeLength(static_cast<std::int32_t>(edge));
            // An equally long way does not replace the one found first, so the entries count stays
            // that of a single tree.
            if (further >= distance[next]) continue;
            distance[next] = further;
            entries[next] = entries[vertex] + 1;
            queue.push({further, next});
        }
    }
    return entries;
}

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Corner = bg::model::point<double, 2, bg::cs::cartesian>;
using Placed = std::pair<Corner, std::size_t>;

// The supports on the segment from the near end, by distance from it; of one distance the one
// earlier in the collection.
std::vector<std::size_t> OnSegment(const bgi::rtree<Placed, bgi::rstar<16>>& places,
                                   const AcGePoint2d& near, const AcGePoint2d& far) {
    constexpr double kOn = 1e-6;
    std::vector<Placed> about;
    // The box only narrows the candidates, and a sloping segment's box can hold points well off
    // the line; the distance test below decides. Widening by kOn keeps supports on the box's
    // border from being lost to rounding.
    places.query(bgi::intersects(bg::model::box<Corner>(
                     Corner(std::min(near.x, far.x) - kOn, std::min(near.y, far.y) - kOn),
                     Corner(std::max(near.x, far.x) + kOn, std::max(near.y, far.y) + kOn))),
                 std::back_inserter(about));
    const AcGeVector2d along = far - near;
    std::map<double, std::size_t> byDistance;
    for (const auto& [corner, index] : about) {
        const AcGePoint2d at(bg::get<0>(corner), bg::get<1>(corner));
        // The clamp measures a support beyond either end to that end rather than to the endless
        // line. For a support in the middle of a segment t is 0.5, and it is filed under 22.5.
        const double t = std::clamp((at - near).dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
        const AcGePoint2d foot = near + along * t;
        if (foot.distanceTo(at) >= kOn) continue;
        const auto [filed, first] = byDistance.emplace(t * along.length(), index);
        // The tree returns candidates in no promised order, so taking the smaller index makes the
        // result independent of it. Only one support is kept for each exact distance.
        if (!first) filed->second = std::min(filed->second, index);
    }
    std::vector<std::size_t> found;
    for (const auto& [distance, index] : byDistance) found.push_back(index);
    return found;
}

// Lists the supports edge by edge in the order of the walk, on each edge from its near end, then
// names them in that order. Returns how many were named.
int NumberWithOneTree(const wl::CTraceGraph& graph, const std::vector<std::size_t>& walk,
                      std::size_t start, wl::plan::CFixedSupportCollection& supports) {
    const std::vector<std::size_t> entries = PathEntries(graph, start);
    const auto& all = supports.GetObjects();
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const AcGePoint2d at = all[i]->GetInsertPosition();
        placed.emplace_back(Corner(at.x, at.y), i);
    }
    const bgi::rtree<Placed, bgi::rstar<16>> places(placed.begin(), placed.end());
    std::vector<std::size_t> list;
    // A support within the tolerance of two edges, as at a shared vertex, is found from both; it
    // keeps its place from the edge walked first.
    std::vector<bool> listed(all.size(), false);
    for (const std::size_t edge : walk) {
        const wl::CHeatMainSegment& segment = graph.GetEdge(edge)->GetSegment();
        // The end with fewer vertices on its path from the start is the near one: with 3 entries
        // at the segment's start and 2 at its end, the end is near. On a tie the segment's start
        // is taken.
        const bool endIsNear = entries[graph.FindVertex(segment.GetStart())] >
                               entries[graph.FindVertex(segment.GetEnd())];
        const AcGePoint2d nearEnd =
            kest::cad::ToAcGe(endIsNear ? segment.GetEnd() : segment.GetStart());
        const AcGePoint2d farEnd =
            kest::cad::ToAcGe(endIsNear ? segment.GetStart() : segment.GetEnd());
        for (const std::size_t index : OnSegment(places, nearEnd, farEnd)) {
            if (listed[index]) continue;
            listed[index] = true;
            list.push_back(index);
        }
    }
    int number = 1;
    for (const std::size_t index : list) {
        // A copy of the whole info is changed and handed back, so everything but the name stays as
        // it was.
        auto info = all[index]->GetInfo();
        CString name;
        // The prefix is the one SupportedRoute sets in the options and the count starts at 1, as
        // in the call in AlongShortestPaths; the names are compared as whole strings, so both
        // matter.
        name.Format(L"Н-%d", number++);
        info.SetName(name);
        supports.UpdateInfo(*all[index], info);
    }
    return static_cast<int>(list.size());
}

// Each side's names at each size, compared before the times are printed.
std::map<int, std::vector<CString>> numberedAlongPaths;
std::map<int, std::vector<CString>> numberedWithOneTree;

// Builds the route and its walk outside the timed loop, so the times cover the numbering alone.
// Both sides get a fresh route of the same shape, which makes their names comparable index by
// index.
template <class Numbering>
void Numbered(benchmark::State& state, Numbering numbering,
              std::map<int, std::vector<CString>>& names) {
    const int segments = static_cast<int>(state.range(0));
    SupportedRoute route(segments);
    const wl::CTraceGraph& graph = route.Graph();
    std::vector<std::size_t> walk;
    // Requires every support to be placed and the walk to take in every segment. On failure no
    // names are stored, so main stops at its comparison instead of printing times.
    if (route.Supports().GetCount() != static_cast<std::size_t>(SupportsOf(segments)) ||
        !graph.GetDFSEdgePath(route.Start(), walk) ||
        walk.size() != static_cast<std::size_t>(segments)) {
        state.SkipWithError("the route was not built");
        return;
    }
    int numbered = 0;
    // The iterations share one route, so the second numbers supports that already carry names from
    // the first.
    for (auto _ : state) numbered = numbering(graph, walk, route.Start(), route.Supports());
    state.counters["supports"] = numbered;
    names[segments] = route.Names();
}

void AlongShortestPaths(benchmark::State& state) {
    Numbered(
        state,
        [](const wl::CTraceGraph& graph, const std::vector<std::size_t>& walk, std::size_t start,
           wl::plan::CFixedSupportCollection&) {
            // The collection is left out because this function finds the supports without it; the
            // lambda only gives both sides the same signature.
            return wl::plan::NumberFixedSupportsAlongEdges(graph, walk, start, 1);
        },
        numberedAlongPaths);
}

void WithOneTree(benchmark::State& state) {
    Numbered(state, &NumberWithOneTree, numberedWithOneTree);
}

// The fixed iteration count becomes part of the benchmark's name as "/iterations:2", which the
// suffixes given to PrintBySize in main must repeat.
BENCHMARK(AlongShortestPaths)->Apply(kest::bench::AtSizes<kSizes>)->Iterations(2);
BENCHMARK(WithOneTree)->Apply(kest::bench::AtSizes<kSizes>)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // The supports' labels are masked notes.
    acrxLoadModule(L"KestNotes.dbx", false);
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    for (const int segments : kSizes) {
        const std::vector<CString>& ours = numberedAlongPaths[segments];
        // The check for emptiness is needed because two sides that both failed, or were both
        // filtered out on the command line, would otherwise compare equal.
        if (ours.empty() || ours != numberedWithOneTree[segments]) {
            std::fprintf(stderr, "%d segments: the sides disagree on the supports' names\n",
                         segments);
            return 1;
        }
    }
    kest::bench::PrintBySize(
        collector,
        {"The fixed supports' numbering along a walk", "bare", "a depth-first walk", "segments",
         "AlongShortestPaths", "WithOneTree", "/iterations:2",
         "one shortest-distance tree and an R-tree of the supports", "/iterations:2"},
        kSizes);
    benchmark::Shutdown();
    return 0;
}
