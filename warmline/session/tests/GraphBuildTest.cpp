/*
 * Compares the session's trace graph with one computed independently by a Python script, then
 * checks when the graph is built, kept and dropped. For each seed the script writes a drawing, the
 * session loads it, and the graph is written out as JSON for the script to judge by its exit code.
 * The remaining tests build small networks by hand to pin down where the source lies, or that
 * there is none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "warmline/plan-nodes/source/SourcePoint.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::DraftDrawing;
using wl::CTraceGraph;

// Seventeen significant digits bring a double back unchanged when the script parses it; 0.1 is
// written as 0.10000000000000001. The longest such text is 24 characters, well within the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Point(const kest::geometry::CPoint2d& p) {
    return "[" + Number(p.x) + "," + Number(p.y) + "]";
}

// What networkx is asked to agree with: the source, each reached vertex's distance along
// the shortest path to it, the parts the walks find, the number of edges.
std::string GraphJson(const CTraceGraph& graph) {
    // Vertices without a path to the source are left out, so the script can also compare which
    // ones are reached. The length is the sum of straight steps between neighbours on the path,
    // and a path of one vertex gives 0.
    std::string distances;
    for (const auto& [id, vertex] : graph.GetVertexMap()) {
        std::vector<std::size_t> path;
        if (!graph.GetShortestVertexPathToSource(vertex.GetPos(), path)) continue;
        double length = 0.0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const auto& a = graph.GetVertex(path[i - 1])->GetPos();
            const auto& b = graph.GetVertex(path[i])->GetPos();
            length += std::hypot(b.x - a.x, b.y - a.y);
        }
        distances += (distances.empty() ? "[" : ",[") + Number(vertex.GetPos().x) + "," +
                     Number(vertex.GetPos().y) + "," + Number(length) + "]";
    }
    // Each walk marks its whole part as seen, so a later vertex of that part starts no second walk
    // and a part is listed once.
    std::string components;
    std::set<std::size_t> seen;
    for (const auto& [id, vertex] : graph.GetVertexMap()) {
        if (seen.count(id) != 0) continue;
        std::vector<std::size_t> part;
        // Fatal assertions need a function returning void, so a failed walk is recorded here and
        // the loop goes on.
        EXPECT_TRUE(graph.GetWFSVertexPath(id, part));
        std::string points;
        for (const std::size_t member : part) {
            seen.insert(member);
            points += (points.empty() ? "" : ",") + Point(graph.GetVertex(member)->GetPos());
        }
        components += (components.empty() ? "[" : ",[") + points + "]";
    }
    return "{\"source\":" + Point(graph.GetSourcePoint()) +
           ",\"edges\":" + std::to_string(graph.GetEdgeMap().size()) + ",\"distances\":[" +
           distances + "],\"components\":[" + components + "]}";
}

// Adds an integer parameter to the drawing fixture; the test hands it to the script as the seed.
class SeededNetwork : public DraftDrawing, public testing::WithParamInterface<int> {};

TEST_P(SeededNetwork, TheGraphIsNetworkxs) {
    const std::filesystem::path file = folder / "network.dxf";
    const auto made = drafttest::RunScript("graph_network.py",
                                           {"write", file.string(), std::to_string(GetParam())});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    OpenFile(file);
    auto& loaded = LoadDraft();
    const CTraceGraph* graph = loaded.GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    // Distances are measured to the source, so without one there would be nothing worth comparing.
    ASSERT_NE(graph->GetSourceDescription(), CTraceGraph::kNone);
    const std::filesystem::path checks = folder / "graph.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the script opens it.
    std::ofstream(checks, std::ios::binary) << GraphJson(*graph);
    const auto checked =
        drafttest::RunScript("graph_network.py", {"check", file.string(), checks.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    // The graph is kept until it is reset.
    EXPECT_EQ(loaded.GetTraceGraph(), graph);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededNetwork, testing::Values(1, 2, 3));

TEST_F(DraftDrawing, WithSourceConnectionsButNoBaseModelTheGraphHasNoSource) {
    OpenNew();
    AddTrace(0, 0, 10, 0);
    AddTrace(10, 0, 10, 10);
    const AcDbObjectId source = AddInsert(0, 0, 118, L"WL_SourcePoint");
    {
        // A source connection's own map, so that its collection takes it.
        CoreMap map;
        wl::plan::CPlnSourcePoint(wl::AbonentInfo()).Data2Map(map, CKestObject::eXData);
        AcDbObjectPointer<AcDbEntity> entity(source, AcDb::kForWrite);
        ASSERT_TRUE(
            kest::core::text::StoreParamXData(entity.object(), L"WL_SourcePoint", 7000, map));
    }
    auto& loaded = LoadDraft();
    // Shows that the connection was really taken. Otherwise the missing source below could simply
    // come from a drawing without connections.
    ASSERT_EQ(loaded.GetSourcePointCollection().GetCount(), 1u);
    ASSERT_EQ(host.baseModel, nullptr);
    const CTraceGraph* graph = loaded.GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetEdgeMap().size(), 2u);
    EXPECT_EQ(graph->GetSourceDescription(), CTraceGraph::kNone);
}

TEST_F(DraftDrawing, AResetGraphIsBuiltAnewOnTheNextRequest) {
    OpenNew();
    // The start lies away from the origin, so a source left at zero coordinates would not pass for
    // the right one.
    AddTrace(5, 5, 10, 0);
    auto& loaded = LoadDraft();
    // Loading alone builds no graph; the first request does.
    EXPECT_EQ(loaded.GetImpl().traceGraph, nullptr);
    ASSERT_NE(loaded.GetTraceGraph(), nullptr);
    loaded.ResetTraceGraph();
    EXPECT_EQ(loaded.GetImpl().traceGraph, nullptr);
    // A new graph may land at the old address, so the test looks at its contents instead of
    // comparing pointers.
    const CTraceGraph* rebuilt = loaded.GetTraceGraph();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetEdgeMap().size(), 1u);
    // Without source connections the network runs from the first trace's start.
    EXPECT_EQ(rebuilt->GetSourcePoint().x, 5.0);
    EXPECT_EQ(rebuilt->GetSourcePoint().y, 5.0);
}

TEST(DraftGraph, AnEmptyDrawingHasAnEmptyGraphWithoutSource) {
    wl::CWLDraft draft(L"c:\\a.dwg");
    // Nothing is loaded and no drawing is open, yet the request yields an empty graph, not null.
    const CTraceGraph* graph = draft.GetTraceGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->GetEdgeMap().empty());
    EXPECT_EQ(graph->GetSourceDescription(), CTraceGraph::kNone);
}

}  // namespace
