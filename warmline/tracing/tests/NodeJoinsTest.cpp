#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using tracingtest::TracingDrawing;

// A layout of trace segments at a scale, and how many pipes its node has (0 for none).
struct Layout {
    const char* name;
    int scale;
    int nodeDegree;
};

// The trace lines of a layout at its scale.
std::vector<std::array<double, 4>> Lines(const std::string& name, int scale) {
    const double cos20 = std::cos(20.0 * std::numbers::pi / 180.0);
    const double sin20 = std::sin(20.0 * std::numbers::pi / 180.0);
    if (name == "Y120") return {{0, 0, 0, 100}, {0, 0, -86.6, -50}, {0, 0, 86.6, -50}};
    if (name == "branch20")
        return {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100 + 100 * cos20, 100 * sin20}};
    if (name == "branch20back")
        return {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100 - 100 * cos20, 100 * sin20}};
    if (name == "widerThrough") return {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 80}};
    if (name == "cross")
        return {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 80}, {100, 0, 100, -80}};
    // A jog of 5 cm on the ground.
    const double jog = 0.05 * 1000.0 / scale;
    return {{0, 0, 100, 0}, {100, 0, 100, jog}, {100, jog, 200, jog}};
}

// Section "14": four nets, Т1 and Т2 outermost.
wl::CTraceCutProject WideCut() {
    wl::CTraceCutProject wide = tracingtest::Cut({{L"Т1", -900.0, 108.0, 100.0},
                                                  {L"Т3", -300.0, 57.0, 50.0},
                                                  {L"Т4", 300.0, 57.0, 50.0},
                                                  {L"Т2", 900.0, 57.0, 50.0}});
    wide.SetProjectNumber(L"14");
    return wide;
}

class NodeJoins : public TracingDrawing, public testing::WithParamInterface<Layout> {
protected:
    wl::CPlanModel& Layout() {
        std::vector<Segment> segments;
        const std::string name = GetParam().name;
        for (const auto& [x1, y1, x2, y2] : Lines(name, GetParam().scale)) {
            // The first segment of the wider layouts lies in the four-net section.
            const bool wider = segments.empty() && (name == "widerThrough" || name == "cross");
            segments.push_back({x1, y1, x2, y2, wider ? L"14" : L"12"});
        }
        wl::CPlanModel& built = Model(segments, GetParam().scale);
        built.GetTraceCuts().push_back(&wide);
        return built;
    }

    wl::CTraceCutProject wide = WideCut();
};

// The vertices a walk from the graph's first vertex reaches.
std::size_t Reached(const tracing::CTracingGraph& graph) {
    std::vector<tracing::CTracingGraph::Index> stack{graph.GetVertexMap().begin()->first};
    std::set<tracing::CTracingGraph::Index> seen(stack.begin(), stack.end());
    std::vector<tracing::CTracingGraph::Index> next;
    while (!stack.empty()) {
        const tracing::CTracingGraph::Index at = stack.back();
        stack.pop_back();
        EXPECT_TRUE(graph.GetAdjacentVertexes(at, next));
        for (const auto vertex : next)
            if (seen.insert(vertex).second) stack.push_back(vertex);
    }
    return seen.size();
}

std::size_t HighestDegree(const tracing::CTracingGraph& graph) {
    std::size_t highest = 0;
    std::vector<tracing::CTracingGraph::Index> edges;
    for (const auto& [index, vertex] : graph.GetVertexMap()) {
        EXPECT_TRUE(graph.GetIncedentEdges(index, edges));
        highest = std::max(highest, edges.size());
    }
    return highest;
}

TEST_P(NodeJoins, EveryNetworksPipesFormOneGraphWithItsNodeWhereTheTraceHasOne) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Layout(), tracing));
    ASSERT_EQ(tracing.GetGraphs().count(L"Т1"), 1u);
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        ASSERT_FALSE(graph.GetVertexMap().empty());
        EXPECT_EQ(Reached(graph), graph.GetVertexMap().size());
        // Only Т1 and Т2 run on every edge.
        if (name == L"Т1" || name == L"Т2") {
            EXPECT_EQ(HighestDegree(graph),
                      static_cast<std::size_t>(std::max(GetParam().nodeDegree, 2)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NodeJoins,
    testing::Values(Layout{"Y120", 1000, 3}, Layout{"Y120", 500, 3}, Layout{"branch20", 1000, 3},
                    Layout{"branch20", 500, 3}, Layout{"branch20back", 1000, 3},
                    Layout{"widerThrough", 1000, 3}, Layout{"widerThrough", 500, 3},
                    Layout{"cross", 1000, 4}, Layout{"jog", 1000, 0}, Layout{"jog", 500, 0}),
    [](const testing::TestParamInfo<Layout>& info) {
        return std::string(info.param.name) + "At" + std::to_string(info.param.scale);
    });

}  // namespace
