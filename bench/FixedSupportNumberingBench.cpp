// The automatic numbering of 2 000 fixed supports along the depth-first walk of a zigzag
// route of 5 000 segments from its first vertex, which asks the graph for the shortest paths
// to both ends of every edge, against the same numbering with the near ends taken from one
// shortest-distance tree from the start vertex. Both sides' names are compared before the
// times are printed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <vector>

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

constexpr int kSegments = 5000;
constexpr int kSupports = 2000;
constexpr const wchar_t* kBlock = L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА";

AcGePoint3d Vertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

std::vector<bench::TraceLine> Zigzag() {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < kSegments; ++i) lines.push_back({Vertex(i), Vertex(i + 1)});
    return lines;
}

// The route with a support in the middle of two segments of every five, unnamed.
class SupportedRoute {
public:
    SupportedRoute() : m_route(Zigzag()) {
        const std::wstring path = m_folder.Wide("Опоры неподвижные.dwg");
        bench::WriteBlockTemplate(path, kBlock);
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportTemplatePath") = path.c_str();
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportBlockName") = kBlock;
        wl::OptionValue<CString>(L"fixed-support-opt", L"fixed-support-prefix") = L"Н-";
        m_route.Draft().SetScale(500);
        for (int i = 0; i < kSegments && Supports().GetCount() < kSupports; ++i) {
            if (i % 5 != 0 && i % 5 != 2) continue;
            const AcGePoint3d a = Vertex(i);
            const AcGePoint3d b = Vertex(i + 1);
            wl::FixedSupportInfo info;
            info.SetPos(kest::geometry::CPoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0));
            if (!Supports().CreateSupport(info)) break;
        }
    }

    wl::plan::CFixedSupportCollection& Supports() {
        return m_route.Draft().GetFixedSupportCollection();
    }
    const wl::CTraceGraph& Graph() { return *m_route.Draft().GetTraceGraph(); }
    std::size_t Start() { return Graph().FindVertex(kest::cad::ToKest(AcGePoint2d(0.0, 0.0))); }

    std::vector<CString> Names() {
        std::vector<CString> names;
        for (const auto& support : Supports().GetObjects())
            names.push_back(support->GetInfo().GetName());
        return names;
    }

private:
    kest::testing::TempFolder m_folder;
    bench::TraceRoute m_route;
};

// The number of vertices on the tree path from the start to each vertex; 0 for unreached.
std::vector<std::size_t> PathEntries(const wl::CTraceGraph& graph, std::size_t start) {
    const auto& adjacent = graph.GetAdjList();
    std::vector<double> distance(adjacent.size(), std::numeric_limits<double>::infinity());
    std::vector<std::size_t> entries(adjacent.size(), 0);
    using Candidate = std::pair<double, std::size_t>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    distance[start] = 0.0;
    entries[start] = 1;
    queue.push({0.0, start});
    while (!queue.empty()) {
        const auto [reached, vertex] = queue.top();
        queue.pop();
        if (reached > distance[vertex]) continue;
        for (const auto& [next, edge] : adjacent[vertex]) {
            const double further = reached + graph.GetEdgeLength(static_cast<std::int32_t>(edge));
            if (further >= distance[next]) continue;
            distance[next] = further;
            entries[next] = entries[vertex] + 1;
            queue.push({further, next});
        }
    }
    return entries;
}

int NumberWithOneTree(const wl::CTraceGraph& graph, const std::vector<std::size_t>& walk,
                      std::size_t start, wl::plan::CFixedSupportCollection& supports) {
    const std::vector<std::size_t> entries = PathEntries(graph, start);
    std::vector<wl::plan::CFixedSupportCollection::Pointer> list;
    for (const std::size_t edge : walk) {
        const wl::CHeatMainSegment& segment = graph.GetEdge(edge)->GetSegment();
        const bool endIsNear = entries[graph.FindVertex(segment.GetStart())] >
                               entries[graph.FindVertex(segment.GetEnd())];
        const AcGePoint2d nearEnd =
            kest::cad::ToAcGe(endIsNear ? segment.GetEnd() : segment.GetStart());
        AcGePoint2dArray line;
        line.append(nearEnd);
        line.append(kest::cad::ToAcGe(endIsNear ? segment.GetStart() : segment.GetEnd()));
        std::vector<wl::plan::CFixedSupportCollection::Pointer> found;
        supports.GetObjectsOnPath(line, found);
        wl::plan::AppendMissing(list, found);
    }
    int number = 1;
    for (const auto& support : list) {
        auto info = support->GetInfo();
        CString name;
        name.Format(L"Н-%d", number++);
        info.SetName(name);
        supports.UpdateInfo(*support, info);
    }
    return static_cast<int>(list.size());
}

std::vector<CString> numberedAlongPaths;
std::vector<CString> numberedWithOneTree;

template <class Numbering>
void Numbered(benchmark::State& state, Numbering numbering, std::vector<CString>& names) {
    SupportedRoute route;
    const wl::CTraceGraph& graph = route.Graph();
    std::vector<std::size_t> walk;
    if (route.Supports().GetCount() != kSupports || !graph.GetDFSEdgePath(route.Start(), walk) ||
        walk.size() != kSegments) {
        state.SkipWithError("the route was not built");
        return;
    }
    int numbered = 0;
    for (auto _ : state) numbered = numbering(graph, walk, route.Start(), route.Supports());
    state.counters["supports"] = numbered;
    names = route.Names();
}

void AlongShortestPaths(benchmark::State& state) {
    Numbered(
        state,
        [](const wl::CTraceGraph& graph, const std::vector<std::size_t>& walk, std::size_t start,
           wl::plan::CFixedSupportCollection&) {
            return wl::plan::NumberFixedSupportsAlongEdges(graph, walk, start, 1);
        },
        numberedAlongPaths);
}

void WithOneTree(benchmark::State& state) {
    Numbered(state, &NumberWithOneTree, numberedWithOneTree);
}

BENCHMARK(AlongShortestPaths)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(WithOneTree)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // The supports' labels are masked notes.
    acrxLoadModule(L"KestNotes.dbx", false);
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    if (numberedAlongPaths.empty() || numberedAlongPaths != numberedWithOneTree) {
        std::fprintf(stderr, "the sides disagree on the supports' names\n");
        return 1;
    }
    kest::bench::PrintRatios(
        "The fixed supports' numbering along a walk", "ms", "one tree",
        {{"2 000 supports on a 5 000-edge walk", collector.Time("AlongShortestPaths/iterations:2"),
          collector.Time("WithOneTree/iterations:2"),
          "near ends from one shortest-distance tree"}});
    benchmark::Shutdown();
    return 0;
}
