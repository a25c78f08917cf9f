#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/NumberText.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using kest::geometry::CPoint3d;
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
    // The run bends by 5.7 degrees at the node, the branch square to its first leg.
    if (name == "bentRun") return {{0, 0, 100, 0}, {100, 0, 200, -10}, {100, 0, 100, 80}};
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

// Bends keep their parameters in their records, their angle among them: no key is made for
// them.
class BendParameters : public cataloguetest::MarkKeys {
public:
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        if (name == tracing::BranchInfo::s_DevName) return L"";
        return MarkKeys::GetDeviceKey(name, gost, device);
    }
};

// The angles of the bends at the graph's vertices, in degrees.
std::vector<double> BendAngles(const tracing::CTracingGraph& graph) {
    std::vector<double> angles;
    for (const auto& [index, vertex] : graph.GetVertexMap())
        for (const tracing::PointDevice& device : vertex.GetPointDevVec())
            if (device.name == tracing::BranchInfo::s_DevName)
                angles.push_back(cmnCommonFuncs::string2double(device.params.at(L"Угол")));
    return angles;
}

class NodeJoins : public tracingtest::RealChoice, public testing::WithParamInterface<Layout> {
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
    const BendParameters bendParameters;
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

std::size_t Degree(const tracing::CTracingGraph& graph, tracing::CTracingGraph::Index vertex) {
    std::vector<tracing::CTracingGraph::Index> edges;
    EXPECT_TRUE(graph.GetIncedentEdges(vertex, edges));
    return edges.size();
}

std::size_t Count(const tracing::CNetVertex& vertex, const CString& kind) {
    std::size_t count = 0;
    for (const tracing::PointDevice& device : vertex.GetPointDevVec())
        if (device.name == kind) ++count;
    return count;
}

// The fitting choice on the joined networks: a tee or a node unit where three pipes meet, a
// bend of the trace's turn at each of its turns (the jog's two right angles), nothing more.
TEST_P(NodeJoins, EveryNodeGetsATeeOrANodeUnitAndEveryTurnItsBend) {
    if (GetParam().nodeDegree > 3) GTEST_SKIP() << "the choice takes three pipes at a node";
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Layout(), tracing));
    draft->SetScale(GetParam().scale);
    ASSERT_TRUE(tracing.RunTracing());
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const tracing::CTracingGraph& graph = tracing.GetGraphs().at(name);
        std::size_t nodes = 0;
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            const std::size_t fittings = Count(vertex, tracing::TeeInfo::s_DevName) +
                                         Count(vertex, tracing::PolyConnectDevice::s_DevName);
            if (Degree(graph, index) == 3) ++nodes;
            EXPECT_EQ(fittings, Degree(graph, index) == 3 ? 1u : 0u);
        }
        EXPECT_EQ(nodes, GetParam().nodeDegree == 3 ? 1u : 0u);
        const bool jog = std::string(GetParam().name) == "jog";
        const std::vector<double> expected =
            jog ? std::vector<double>{90.0, 90.0} : std::vector<double>{};
        EXPECT_EQ(BendAngles(graph), expected);
    }
}

// Whether the plan segments ab and cd cross, touching included.
bool Cross(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d) {
    const auto side = [](const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) <= 0.0 && side(c, d, a) * side(c, d, b) <= 0.0;
}

// A tee of one cross-section: a run through the node, straight or bent, and a branch.
class TeeJoins : public NodeJoins {};

// The networks' pipes along one trace edge lie apart, each beside its own axis: none meets
// another's, at the node or on the way to it. (Where the edges all leave the node, or a
// section meets a wider one, a pipe has to cross to its side.)
TEST_P(TeeJoins, ThePipesAlongAnEdgeNeverMeet) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Layout(), tracing));
    for (auto first = tracing.GetGraphs().begin(); first != tracing.GetGraphs().end(); ++first)
        for (auto second = std::next(first); second != tracing.GetGraphs().end(); ++second)
            for (const auto& [i, p] : first->second.GetEdgeMap())
                for (const auto& [j, q] : second->second.GetEdgeMap())
                    EXPECT_FALSE(p.GetSourceEdgeIndex() == q.GetSourceEdgeIndex() &&
                                 Cross(p.GetStartPoint(), p.GetEndPoint(), q.GetStartPoint(),
                                       q.GetEndPoint()))
                        << platform::WideToUtf8(first->first.GetString()) << " " << i << ", "
                        << platform::WideToUtf8(second->first.GetString()) << " " << j;
}

// A straight trace whose second half climbs: the bend at the change of grade turns by the
// grade's true angle, the plan's units taken as metres at the scale, and none is made below
// 0.45°.
struct GradeChange {
    int scale;
    double degrees;
    bool bend;
};

class GradeChanges : public tracingtest::RealChoice,
                     public testing::WithParamInterface<GradeChange> {
protected:
    const BendParameters bendParameters;
};

TEST_P(GradeChanges, BendAtTheTrueAngleAboveTheThreshold) {
    const GradeChange change = GetParam();
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}}, change.scale);
    const double metresPerUnit = change.scale / 1000.0;
    const double rise = 100.0 * metresPerUnit * std::tan(change.degrees * std::numbers::pi / 180);
    built.GetVertexMarks()[Vertex(0, 0)] = 100.0;
    built.GetVertexMarks()[Vertex(100, 0)] = 100.0;
    built.GetVertexMarks()[Vertex(200, 0)] = 100.0 + rise;
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(built, tracing));
    ASSERT_TRUE(tracing.RunTracing());
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        const std::vector<double> angles = BendAngles(graph);
        ASSERT_EQ(angles.size(), change.bend ? 1u : 0u);
        if (change.bend) {
            EXPECT_NEAR(angles.front(), change.degrees, 1e-6);
        }
    }
}

// A run of a 1% grade through the trace vertex at x = 100, which keeps the run's mark, where a
// branch laid at another height leaves: the branch's first piece, to its contour's first point,
// takes the difference.
struct BranchLayout {
    const char* name;
    std::vector<std::array<double, 4>> lines;
    // The branch's first contour point, its height the branch's own.
    std::array<double, 3> branchStart;
    // Whether two pipes run on in line through the node with the third square to them.
    bool tee;
};

class BranchHeights : public tracingtest::RealChoice,
                      public testing::WithParamInterface<BranchLayout> {
protected:
    wl::CPlanModel& Layout() {
        std::vector<Segment> segments;
        for (const auto& [x1, y1, x2, y2] : GetParam().lines) segments.push_back({x1, y1, x2, y2});
        wl::CPlanModel& built = Model(segments, 1000);
        const auto [x, y, z] = GetParam().branchStart;
        const auto& [x1, y1, x2, y2] = GetParam().lines.back();
        built.GetEdgeContours()[Edge(x1, y1, x2, y2)] = {{x, y, z}};
        return built;
    }

    // The mark the plan gives the trace point nearest to the pipe's point: a vertex's or the
    // branch's first contour point's.
    double MarkNear(const AcGePoint3d& point) const {
        const auto [x, y, z] = GetParam().branchStart;
        if (std::hypot(point.x - x, point.y - y) < 1) return z;
        return Mark(std::round(point.x / 100) * 100);
    }
};

TEST_P(BranchHeights, TheRunKeepsItsMarkAndTheBranchTakesTheDifferenceInItsFirstPiece) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Layout(), tracing));
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const tracing::CTracingGraph& graph = tracing.GetGraphs().at(name);
        EXPECT_EQ(Reached(graph), graph.GetVertexMap().size());
        ASSERT_EQ(HighestDegree(graph), 3u);
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            if (Degree(graph, index) == 3) {
                EXPECT_DOUBLE_EQ(vertex.GetPos().z, Mark(100));
            }
        }
        for (const auto& [index, edge] : graph.GetEdgeMap())
            for (const AcGePoint3d& end : {edge.GetStartPoint(), edge.GetEndPoint()})
                EXPECT_NEAR(end.z, MarkNear(end), 1e-9) << end.x << " " << end.y;
    }
}

TEST_P(BranchHeights, TheNodeGetsATeeWhereTwoPipesRunOnInLineElseANodeUnit) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Layout(), tracing));
    draft->SetScale(1000);
    ASSERT_TRUE(tracing.RunTracing());
    for (const wchar_t* name : {L"Т1", L"Т2"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const tracing::CTracingGraph& graph = tracing.GetGraphs().at(name);
        std::size_t nodes = 0;
        for (const auto& [index, vertex] : graph.GetVertexMap()) {
            if (Degree(graph, index) != 3) continue;
            ++nodes;
            EXPECT_EQ(Count(vertex, tracing::TeeInfo::s_DevName), GetParam().tee ? 1u : 0u);
            EXPECT_EQ(Count(vertex, tracing::PolyConnectDevice::s_DevName),
                      GetParam().tee ? 0u : 1u);
        }
        EXPECT_EQ(nodes, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BranchHeights,
    testing::Values(
        // The branch square to the straight run, 2 m above it 20 m on.
        BranchLayout{
            "above", {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 80}}, {100, 20, 103.0}, true},
        // The same, 6 cm below it 10 m on.
        BranchLayout{"below",
                     {{0, 0, 100, 0}, {100, 0, 200, 0}, {100, 0, 100, 80}},
                     {100, 10, 100.94},
                     true},
        // The run turns where the branch goes straight on, climbing off the run's line: no
        // two pipes run on in line.
        BranchLayout{"turningRun",
                     {{0, 0, 100, 0}, {100, 0, 100, 80}, {100, 0, 200, 0}},
                     {120, 0, 103.0},
                     false}),
    [](const testing::TestParamInfo<BranchLayout>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Grades, GradeChanges,
                         testing::Values(GradeChange{500, 7.02, true}, GradeChange{500, 0.75, true},
                                         GradeChange{500, 0.3, false},
                                         GradeChange{1000, 7.02, true},
                                         GradeChange{1000, 0.3, false},
                                         GradeChange{2000, 7.02, true},
                                         GradeChange{2000, 0.75, true}));

std::string LayoutName(const testing::TestParamInfo<Layout>& info) {
    return std::string(info.param.name) + "At" + std::to_string(info.param.scale);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NodeJoins,
                         testing::Values(Layout{"Y120", 1000, 3}, Layout{"Y120", 500, 3},
                                         Layout{"branch20", 1000, 3}, Layout{"branch20", 500, 3},
                                         Layout{"branch20back", 1000, 3},
                                         Layout{"widerThrough", 1000, 3},
                                         Layout{"widerThrough", 500, 3}, Layout{"bentRun", 1000, 3},
                                         Layout{"bentRun", 500, 3}, Layout{"cross", 1000, 4},
                                         Layout{"jog", 1000, 0}, Layout{"jog", 500, 0}),
                         LayoutName);

INSTANTIATE_TEST_SUITE_P(Tees, TeeJoins,
                         testing::Values(Layout{"branch20", 1000, 3}, Layout{"branch20", 500, 3},
                                         Layout{"branch20back", 1000, 3},
                                         Layout{"bentRun", 1000, 3}, Layout{"bentRun", 500, 3}),
                         LayoutName);

}  // namespace
