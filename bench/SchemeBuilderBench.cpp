// The network diagram's builder without drawing (collect, fragment lengths, layout, joins) on
// a route of 5 000 segments, 20 of them closing rings, with 10^4 objects on it, against a bare
// pass that only finds each object's segment, the least any diagram must do. Both sides put
// the same objects on the same fragments; the builder must stay under one second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "core/params/CoreMapAccess.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/options/Options.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/scheme/builder/SchemeBuilder.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

using kest::geometry::CPoint2d;

// Each ring adds three segments of its own, so the route has 4940 + 20 * 3 = 5000. The object
// total that main checks also follows from these two counts: two objects per segment make 10 000.
constexpr int kChain = 4940;
constexpr int kRings = 20;
constexpr double kStep = 40.0;
constexpr double kBoundMs = 1000.0;

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// A straight chain with a square ring over every 247th of its segments.
std::vector<bench::TraceLine> Route() {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < kChain; ++i) lines.push_back({At(i * kStep, 0), At((i + 1) * kStep, 0)});
    for (int ring = 0; ring < kRings; ++ring) {
        // The integer division gives 247, so ring 0 stands over chain segment 50 (x = 2000) and
        // ring 19 over segment 4743, still inside the chain of 4940.
        const double x = (ring * (kChain / kRings) + 50) * kStep;
        // Only three sides are added: the chain segment from x to x + kStep is the fourth and
        // closes the ring. The corners must fall exactly on chain vertices, which is why x is a
        // whole multiple of kStep.
        lines.push_back({At(x, 0), At(x, kStep)});
        lines.push_back({At(x, kStep), At(x + kStep, kStep)});
        lines.push_back({At(x + kStep, kStep), At(x + kStep, 0)});
    }
    return lines;
}

wl::TraceCutNetProp PipeNet(const wchar_t* marking, double x) {
    wl::TraceCutNetProp net;
    net.SetMarking(marking);
    wl::TraceCutDevice pipe(wl::kPipePurpose, wl::kPipePurpose, L"", L"", L"");
    pipe.parameters = {{L"D, мм", L"108"}};
    pipe.x = x;
    net.AppendDevice(pipe);
    return net;
}

class Network {
public:
    // The body runs after the route member has been built, so the draft handed to the model here
    // already exists. The model receives the addresses of that draft and of the cut, not objects
    // of its own.
    Network() {
        options.BuildSchema();
        cut.SetProjectNumber(L"1");
        cut.GetNets() = {PipeNet(L"Т1", -300.0), PipeNet(L"Т2", 300.0)};
        route.Draft().SetScale(500);
        model.SetDraft(&route.Draft());
        model.SetState(wl::CPlanModel::kTraceCuts);
        model.GetTraceCuts() = {&cut};
        // Two supports on each chain segment, two points on each ring segment.
        for (int i = 0; i < kChain; ++i)
            for (const double part : {1.0 / 3.0, 2.0 / 3.0}) {
                // The thirds keep every support off the vertices: on segment 0 they fall at x =
                // 13.3 and 26.7 of 40, so each support belongs to one segment only.
                wl::FixedSupportInfo support;
                support.SetPos(CPoint2d((i + part) * kStep, 0.0));
                model.GetFixedSupports().push_back(support);
            }
        // Chain segments have y = 0 at both ends, so this test leaves just the 60 ring sides.
        // Their points lie a quarter and three quarters along, again clear of the corners.
        for (const auto& line : Route())
            if (line.start.y > 0.0 || line.end.y > 0.0)
                for (const double part : {0.25, 0.75}) {
                    wl::CharPointInfo point;
                    point.SetPos(CPoint2d(line.start.x + (line.end.x - line.start.x) * part,
                                          line.start.y + (line.end.y - line.start.y) * part));
                    model.GetCharPoints().push_back(point);
                }
    }

    wl::COptions options;
    wl::CTraceCutProject cut;
    // The callback ignores the segment's index and writes the same section value to each map it is
    // given, the same "1" that the constructor sets as the cut's project number.
    bench::TraceRoute route{Route(), [](std::size_t, CoreMap& map) {
                                SetDataToCoreMap(map, L"hm_sec", CString(L"1"));
                            }};
    // Declared last and so destroyed first, while the draft and the cut it points to are still
    // alive. Keep it below them.
    wl::CPlanModel model;
};

// Built once, on the first call, and shared by both benchmarks. They call it ahead of their timed
// loops, so the setup is in neither time.
Network& TheNetwork() {
    static Network network;
    return network;
}

using ObjectsPerEdge = std::map<std::size_t, std::size_t>;

// Objects per edge index as left by the last iteration of each benchmark; main compares the two
// maps. If a command line filter drops either benchmark, its map stays empty and the comparison
// fails.
ObjectsPerEdge g_built;
ObjectsPerEdge g_found;

template <class Records>
void Count(const Records& records, ObjectsPerEdge& counts) {
    // Adding lets supports and points on one edge share an entry. An edge listed with no objects
    // would still get an entry of zero, and the maps would then differ, since FindSegments makes
    // entries only for objects.
    for (const auto& [edge, list] : records) counts[edge] += list.size();
}

void BuildDiagram(benchmark::State& state) {
    Network& network = TheNetwork();
    const CPoint2d insertion(0.0, 0.0);
    std::size_t nets = 0;
    for (auto _ : state) {
        wl::scheme::CSchemeBuilder builder(&network.model, &insertion);
        // The steps run in this order and stop at the first that fails. A new builder for every
        // iteration means that no pass starts from the results of the one before.
        if (!builder.CollectData() || !builder.Layout() || !builder.JoinPipeLines()) {
            state.SkipWithError("the diagram was not laid out");
            return;
        }
        nets = builder.Records().nets.size();
        // Without clearing, the counts would add up over the iterations and no longer total 10
        // 000.
        g_built.clear();
        Count(builder.Records().fixedSupports, g_built);
        Count(builder.Records().charPoints, g_built);
    }
    state.counters["nets"] = static_cast<double>(nets);
}

// Looks up the same supports and points in the same model that the builder reads, so its counts
// can be set against the builder's edge by edge.
void FindSegments(benchmark::State& state) {
    Network& network = TheNetwork();
    const wl::CTraceGraph& graph = *network.model.GetTraceGraph();
    for (auto _ : state) {
        g_found.clear();
        for (const auto& support : network.model.GetFixedSupports())
            ++g_found[graph.FindEdge(support.GetPos())];
        for (const auto& point : network.model.GetCharPoints())
            ++g_found[graph.FindEdge(point.GetPos())];
    }
}

BENCHMARK(BuildDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(FindSegments)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    std::size_t objects = 0;
    for (const auto& [edge, count] : g_built) objects += count;
    // The total catches the case where both sides agree on too few objects, even none; the map
    // comparison catches an object put on another edge.
    if (objects != 10000 || g_built != g_found) {
        std::fprintf(stderr, "the sides disagree on the objects' fragments (%zu objects)\n",
                     objects);
        return 1;
    }
    const double built = collector.Time("BuildDiagram");
    kest::bench::PrintRatios(
        "The network diagram without drawing", "ms", "segment search",
        {{"5 000 edges, 20 rings, 10 000 objects", built, collector.Time("FindSegments"),
          "each object's segment found in the same graph"}});
    benchmark::Shutdown();
    // Checked after the ratios are printed, so the figures are seen even when the bound fails the
    // run.
    if (built > kBoundMs) {
        std::fprintf(stderr, "the diagram took %.0f ms, over the bound of %.0f ms\n", built,
                     kBoundMs);
        return 1;
    }
    return 0;
}
