/*
 * Draws small tracing models into a new drawing, saves it as DXF and compares the rows a script
 * reads back from that file. The check therefore covers what is really stored: layers, colours,
 * coordinates and text settings. Each graph is a single edge whose pipe ends lie 0.05 above its
 * axis points, so a drawing made from the wrong pair of points would show in the heights.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/base/strings/Utf8.h"
#include "warmline/model-views/TracingModelDrawing.h"
#include "warmline/plan-commands/tests/FolderScripts.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/tracing/TracingModel.h"

namespace {

// A graph of one edge between the points, its vertices 0 and 1.
tracing::CTracingGraph OneEdge(const AcGePoint3d& a, const AcGePoint3d& b) {
    tracing::CTracingGraph graph;
    tracing::CNetVertex vertex;
    vertex.SetPos(a);
    graph.AddVertex(vertex, 0);
    vertex.SetPos(b);
    graph.AddVertex(vertex, 1);
    tracing::CNetEdge edge(1.0);
    edge.SetStartPoint(a);
    edge.SetEndPoint(b);
    // The pipe's own ends lie higher; the picture shows the axis points.
    edge.SetPipeStart(a + AcGeVector3d(0, 0, 0.05));
    edge.SetPipeEnd(b + AcGeVector3d(0, 0, 0.05));
    graph.AddEdge(edge, 0, 0, 1, 1.0);
    return graph;
}

class TracingModelDrawing : public drafttest::DraftDrawing {
protected:
    // Opens a new drawing on each call, so entities of an earlier call cannot mix into the rows.
    // Each line the script prints becomes one row.
    std::vector<std::string> Drawn(const wl::CTracingModel& tracing) {
        OpenNew();
        wl::DrawTracingModel(tracing);
        const auto file = folder / "graphs.dxf";
        // EXPECT is used because ASSERT returns without a value, which a function returning rows
        // does not allow.
        EXPECT_EQ(db->dxfOut(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
        std::istringstream output(plancommandstest::RunFolderScript(
            "model-views", "read_graph_drawing.py", {file.string()}));
        std::vector<std::string> rows;
        for (std::string row; std::getline(output, row);) rows.push_back(row);
        return rows;
    }
};

TEST_F(TracingModelDrawing, TwoNetworksOnOneEdgeAreDrawnTwiceWithTheirNames) {
    wl::CTracingModel tracing;
    const AcGePoint3d a(10, 20, 100.5);
    const AcGePoint3d b(30, 20, 101.5);
    // "Т2" is put in first, yet the rows of "Т1" are expected first: the graphs are walked in the
    // order of their names.
    tracing.GetGraphs()[L"Т2"] = OneEdge(a, b);
    tracing.GetGraphs()[L"Т1"] = OneEdge(a, b);
    // The text stands at the mean of the two ends, x = 20 and z = 101, and the line keeps 100.5
    // and 101.5 without the pipes' extra 0.05. Colours 3 and 1 and the height 0.200 come from the
    // drawing options.
    const std::vector<std::string> expected{
        "LAYER ВЛ_ТЕСТ_СЕТИ_ГРАФ 0",
        "LAYER ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ 0",
        "LINE ВЛ_ТЕСТ_СЕТИ_ГРАФ 3 10.000000 20.000000 100.500000 30.000000 20.000000 101.500000",
        "TEXT ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ 1 Т1 20.000000 20.000000 101.000000 0.200 ВЛ_НАДПИСЬ 1 2",
        "LINE ВЛ_ТЕСТ_СЕТИ_ГРАФ 3 10.000000 20.000000 100.500000 30.000000 20.000000 101.500000",
        "TEXT ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ 1 Т2 20.000000 20.000000 101.000000 0.200 ВЛ_НАДПИСЬ 1 2"};
    EXPECT_EQ(Drawn(tracing), expected);
}

// With both ends in one point the middle is that point too, and neither entity may be dropped.
TEST_F(TracingModelDrawing, AnEdgeOfNoLengthStillGetsItsLineAndName) {
    wl::CTracingModel tracing;
    tracing.GetGraphs()[L"Дренаж"] = OneEdge({5, 5, 0}, {5, 5, 0});
    const std::vector<std::string> rows = Drawn(tracing);
    // Two layer rows come first, then the line and its text.
    ASSERT_EQ(rows.size(), 4u);
    // Finding the prefix at position 0 makes this a starts-with test.
    EXPECT_EQ(rows[2].rfind("LINE ", 0), 0u);
    EXPECT_NE(rows[3].find("Дренаж 5.000000 5.000000"), std::string::npos);
}

}  // namespace
