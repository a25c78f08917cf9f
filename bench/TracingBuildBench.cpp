// The tracing build over a zigzag route of 2 000 segments with one cross-section of four
// pipes and 10 000 drawn sliding supports, against a bare loop that does the same work: each
// pipe's mitred offset of the route, its points merged through a hash of rounded coordinates,
// and each support found on its route segment through a hash of plan cells and put onto every
// pipe's edge there. The vertex, edge and support counts of both sides are compared first.
// Each side makes one pass untimed before its timed ones: a process's first pass binds the
// libraries' symbols and grows the heap, which the side timed second would find done.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "RatioReport.h"
#include "TraceSegments.h"
#include "model/network/graph/TraceGraph.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/trace-cuts/TraceCutProject.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"

namespace {

// Times one shared plan through CTracingBuilder and through BarePass(), and prints their ratio
// only when both made the same counts. SharedPlan() sets up the route, marks, cut and supports
// once, and both benchmarks read that object. Each benchmark keeps its last pass's counts in a
// Made, Report() publishes them as counters, and main() reads those back by name before it prints
// any time. BarePass() first finds a segment for each support through SegmentCells, then works
// through the pipes one after another.
constexpr int kSegments = 2000;
constexpr int kSupportsPerSegment = 5;
// Offsets across the route in the cut's own units; BarePass() divides them by kScale to get plan
// offsets, so -450 / 500 = -0.9 and 150 / 500 = 0.3.
constexpr double kPipes[] = {-450.0, -150.0, 150.0, 450.0};
constexpr int kScale = 500;

// Each step goes 36 along x and 27 up or down, so a segment is sqrt(36 * 36 + 27 * 27) = 45 long
// and every inner vertex is a real turn for Mitred().
AcGePoint3d Vertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

wl::CTraceCutProject Cut() {
    wl::CTraceCutProject cut;
    cut.SetProjectNumber(L"1");
    const wchar_t* names[] = {L"Т1", L"Т2", L"Т3", L"Т4"};
    for (int n = 0; n < 4; ++n) {
        wl::TraceCutNetProp net;
        net.SetMarking(names[n]);
        wl::TraceCutDevice pipe(wl::kPipePurpose, wl::kPipePurpose, L"ГОСТ", L"", L"");
        // The same diameter as the 0.108 that BarePass() halves, there in metres; change both
        // together.
        pipe.parameters = {{L"D, мм", L"108"}};
        pipe.x = kPipes[n];
        net.AppendDevice(pipe);
        // TracingPass() counts supports by this same device name.
        net.AppendDevice(wl::TraceCutDevice(tracing::SupportInfo::s_DevName,
                                            tracing::SupportInfo::s_DevName, L"ГОСТ", L"", L""));
        cut.GetNets().push_back(net);
    }
    return cut;
}

class Plan {
public:
    // m_route and m_cut are both constructed before this body runs, so the model can be given
    // their addresses. The plan has to stay in place afterwards, as the static in SharedPlan()
    // does.
    Plan() : m_route(Lines()) {
        wl::OptionValue<int>(L"model-opt", L"sl-arranger") = 1;
        wl::CWLDraft& draft = m_route.Draft();
        draft.SetScale(kScale);
        // The same number that Cut() sets as its project number, given to every segment so that
        // one cut serves the whole route.
        for (const auto& object : draft.GetTraceCollection().GetObjects())
            object->GetSegment().SetSectionNumber(L"1");
        model.SetDraft(&draft);
        // The mark rises with x: 100 at x = 0 and 136 at x = 36 000. BarePass() repeats this
        // formula for its z values, so the two must agree.
        for (const auto& [id, vertex] : model.GetTraceGraph()->GetVertexMap())
            model.GetVertexMarks()[id] = 100.0 + vertex.GetPos().x / 1000.0;
        model.GetTraceCuts().push_back(&m_cut);
        for (int i = 0; i < kSegments; ++i)
            for (int k = 1; k <= kSupportsPerSegment; ++k) {
                const AcGePoint3d a = Vertex(i);
                const AcGePoint3d b = Vertex(i + 1);
                // Gives 1/6 to 5/6, so no support falls on a vertex, where two segments would both
                // match it.
                const double t = k / (kSupportsPerSegment + 1.0);
                wl::SLSupportInfo support;
                support.SetPos({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
                model.GetSLSupports().push_back(support);
            }
        model.SetState(wl::CPlanModel::kComplete);
    }

    wl::CPlanModel model;

private:
    static std::vector<bench::TraceLine> Lines() {
        std::vector<bench::TraceLine> lines;
        for (int i = 0; i < kSegments; ++i) lines.push_back({Vertex(i), Vertex(i + 1)});
        return lines;
    }

    bench::TraceRoute m_route;
    wl::CTraceCutProject m_cut = Cut();
};

Plan& SharedPlan() {
    // Built on the first call. Both benchmarks make that call ahead of their timed loop, so the
    // setup is in neither time.
    static Plan plan;
    return plan;
}

// What a pass made, compared between the sides.
struct Made {
    std::size_t vertices = 0;
    std::size_t edges = 0;
    std::size_t supports = 0;
};

void Report(benchmark::State& state, const Made& made) {
    // main() looks the counters up by these exact names.
    state.counters["vertices"] = static_cast<double>(made.vertices);
    state.counters["edges"] = static_cast<double>(made.edges);
    state.counters["supports"] = static_cast<double>(made.supports);
}

// One build, the model torn down before it returns.
Made TracingPass(const Plan& plan, benchmark::State& state) {
    wl::CTracingModel tracing;
    // When the untimed pass fails here, the state is already marked as skipped and the timed loop
    // runs no iterations.
    if (!wl::CTracingBuilder().Build(plan.model, tracing)) state.SkipWithError("no build");
    Made made;
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        made.vertices += graph.GetVertexMap().size();
        made.edges += graph.GetEdgeMap().size();
        // An edge's device list may hold other types, so only matching entries count. A support
        // placed on all four pipes counts four times, as in BarePass().
        for (const auto& [id, edge] : graph.GetEdgeMap())
            made.supports += static_cast<std::size_t>(std::ranges::count_if(
                edge.GetDevicesOnNet(), [](const tracing::DeviceOnNet& device) {
                    return device.type == tracing::SupportInfo::s_DevName;
                }));
    }
    return made;
}

void TracingBuild(benchmark::State& state) {
    const Plan& plan = SharedPlan();
    Made made = TracingPass(plan, state);
    for (auto _ : state) made = TracingPass(plan, state);
    Report(state, made);
}

// Serves two maps: points in millionths of a unit, and plan cells with z left at 0.
struct Key {
    long long x;
    long long y;
    long long z;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        // The products must stay within long long. The largest x key is about 72 000 * 1e6 =
        // 7.2e10, and times 73856093 that is about 5.3e18, under the limit of about 9.2e18; a much
        // longer route would not fit.
        return std::hash<long long>()(key.x * 73856093 ^ key.y * 19349663 ^ key.z * 83492791);
    }
};

// The offset of the route's vertex i to the right by d: the crossing of the two offset lines
// at a turn, the plain offset at the ends.
AcGePoint3d Mitred(int i, double d) {
    const auto right = [](const AcGePoint3d& a, const AcGePoint3d& b) {
        const AcGeVector3d v = (b - a).normal();
        return AcGeVector3d(v.y, -v.x, 0.0);
    };
    // An end vertex has one neighbouring segment, so there is no second normal to combine.
    if (i == 0) return Vertex(0) + right(Vertex(0), Vertex(1)) * d;
    if (i == kSegments) return Vertex(i) + right(Vertex(i - 1), Vertex(i)) * d;
    const AcGeVector3d n1 = right(Vertex(i - 1), Vertex(i));
    const AcGeVector3d n2 = right(Vertex(i), Vertex(i + 1));
    const AcGeVector3d bisector = (n1 + n2).normal();
    // Dividing by the cosine of half the turn keeps the distance to both segments at d. At vertex
    // 1 the normals (0.6, -0.8) and (-0.6, -0.8) give the bisector (0, -1) and the cosine 0.8, so
    // d = 0.9 moves the point by 1.125.
    return Vertex(i) + bisector * (d / bisector.dotProduct(n1));
}

AcGeVector3d Right(int segment) {
    const AcGeVector3d v = (Vertex(segment + 1) - Vertex(segment)).normal();
    return AcGeVector3d(v.y, -v.x, 0.0);
}

// The route segments filed by the plan cells their boxes cover.
class SegmentCells {
public:
    static constexpr double kCell = 50.0;

    SegmentCells() {
        // A segment goes into every cell its box touches: segment 1 spans x from 36 to 72 and is
        // filed under x cells 0 and 1. Find() can therefore look in the point's own cell alone,
        // and the rising order of i makes its first match the lowest index.
        for (int i = 0; i < kSegments; ++i) {
            const AcGePoint3d a = Vertex(i);
            const AcGePoint3d b = Vertex(i + 1);
            for (long long cx = Axis(std::min(a.x, b.x)); cx <= Axis(std::max(a.x, b.x)); ++cx)
                for (long long cy = Axis(std::min(a.y, b.y)); cy <= Axis(std::max(a.y, b.y)); ++cy)
                    m_cells[Key{cx, cy, 0}].push_back(i);
        }
    }
    // The first segment passing within 1e-6 of the point, or -1.
    int Find(double x, double y) const {
        const auto cell = m_cells.find(Key{Axis(x), Axis(y), 0});
        if (cell == m_cells.end()) return -1;
        for (const int i : cell->second) {
            const AcGePoint3d a = Vertex(i);
            const AcGeVector3d along = Vertex(i + 1) - a;
            const AcGeVector3d to(x - a.x, y - a.y, 0.0);
            // Clamping measures to the segment itself, not to its endless line, so a point beyond
            // an end does not match.
            const double t = std::clamp(to.dotProduct(along) / along.dotProduct(along), 0.0, 1.0);
            if ((to - along * t).length() < 1e-6) return i;
        }
        return -1;
    }

private:
    // floor, unlike a bare cast, keeps the cells on both sides of zero apart.
    static long long Axis(double v) { return static_cast<long long>(std::floor(v / kCell)); }
    std::unordered_map<Key, std::vector<int>, KeyHash> m_cells;
};

Made BarePass(const std::vector<wl::SLSupportInfo>& plan) {
    constexpr double kHalfDiameter = 0.108 * 0.5;
    Made made;
    const SegmentCells cells;
    std::vector<int> segmentOf;
    segmentOf.reserve(plan.size());
    // Looked up once for all four pipes. A miss stays in the list as -1, which keeps segmentOf
    // aligned with plan.
    for (const wl::SLSupportInfo& support : plan)
        segmentOf.push_back(cells.Find(support.GetPos().x, support.GetPos().y));
    for (const double x : kPipes) {
        const double d = x / kScale;
        // A fresh map for each pipe, so points of different pipes never merge.
        std::unordered_map<Key, int, KeyHash> ids;
        std::vector<std::pair<int, int>> pairs;
        const auto id = [&](const AcGePoint3d& p, double z) {
            const Key key{std::llround(p.x * 1e6), std::llround(p.y * 1e6), std::llround(z * 1e6)};
            // An existing key keeps its first number and a new one takes the current size.
            // Neighbouring segments share a vertex this way, which leaves 2 001 vertices for 2 000
            // edges on each pipe.
            return ids.emplace(key, static_cast<int>(ids.size())).first->second;
        };
        std::vector<AcGePoint3d> offset;
        offset.reserve(kSegments + 1);
        for (int i = 0; i <= kSegments; ++i) offset.push_back(Mitred(i, d));
        // The two id() calls may run in either order, so which end gets the lower number is not
        // fixed; only the counts are used.
        for (int i = 0; i < kSegments; ++i)
            pairs.emplace_back(id(offset[i], 100.0 + Vertex(i).x / 1000.0),
                               id(offset[i + 1], 100.0 + Vertex(i + 1).x / 1000.0));
        // Each support's pipe point, the cross line's foot on the pipe's chord.
        std::vector<std::vector<AcGePoint3d>> onEdge(pairs.size());
        for (std::size_t k = 0; k < plan.size(); ++k) {
            const int i = segmentOf[k];
            // A skipped support lowers the count, which main() then compares with the other side.
            if (i < 0) continue;
            const AcGePoint3d a = offset[i];
            const AcGeVector3d along = offset[i + 1] - a;
            const AcGePoint3d at =
                AcGePoint3d(plan[k].GetPos().x, plan[k].GetPos().y, 0.0) + Right(i) * d;
            // The chord is parallel to the segment, so this projection only turns the shifted
            // point into a fraction of the chord's length.
            const double t = (at - a).dotProduct(along) / along.dotProduct(along);
            const double mark = 100.0 + plan[k].GetPos().x / 1000.0;
            onEdge[static_cast<std::size_t>(i)].push_back(
                AcGePoint3d(a.x + along.x * t, a.y + along.y * t, mark - kHalfDiameter));
            ++made.supports;
        }
        made.vertices += ids.size();
        made.edges += pairs.size();
        // Nothing reads these arrays later, so without this the compiler could drop the work that
        // fills them.
        benchmark::DoNotOptimize(pairs.data());
        benchmark::DoNotOptimize(onEdge.data());
    }
    return made;
}

void BareLoop(benchmark::State& state) {
    const std::vector<wl::SLSupportInfo>& plan = SharedPlan().model.GetSLSupports();
    Made made = BarePass(plan);
    for (auto _ : state) made = BarePass(plan);
    Report(state, made);
}

// Iterations(3) becomes part of the benchmark's name, and main() looks up
// "TracingBuild/iterations:3"; change the two together.
BENCHMARK(TracingBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    for (const char* counter : {"vertices", "edges", "supports"}) {
        const double ours = collector.Counter("TracingBuild/iterations:3", counter);
        // Zero is refused too, since two sides that both made nothing would otherwise agree. The
        // counts are whole numbers, so comparing doubles exactly is sound.
        if (ours == 0.0 || ours != collector.Counter("BareLoop/iterations:3", counter)) {
            std::fprintf(stderr, "the sides disagree on the %s made\n", counter);
            return 1;
        }
    }
    kest::bench::PrintRatios(
        "The tracing build", "ms", "loop",
        {{"2 000 edges, 4 networks, 10 000 supports", collector.Time("TracingBuild/iterations:3"),
          collector.Time("BareLoop/iterations:3"), "offsets merged by a hash in a plain loop"}});
    benchmark::Shutdown();
    return 0;
}
