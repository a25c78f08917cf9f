/*
 * Runs the tracing of a whole graph, nodes and sections together, and checks its result, the text
 * it prints and the pieces laid along the sections. Tests put separate sections and lone vertices
 * into the shared graph, write the rules and call Run, which also passes the list of drawn
 * devices. A second fixture checks how that kind of list is loaded from a drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/fitting/TracingRun.h"
#include "bom/specification/SpecDevice.h"
#include "bom/tests/fitting/FittingFixture.h"
#include "bom/tests/specification/SpecFixtures.h"

namespace {

using namespace tracing;
using fitting_testing::FittingFixture;
using fitting_testing::kGost;

class TracingRunTest : public FittingFixture {
protected:
    // The caller picks the key, so keys may leave gaps, as 7 and 9 do below.
    void Vertex(CTracingGraph::Index key, const AcGePoint3d& pos, const CString& name = L"") {
        CNetVertex vertex;
        vertex.SetName(name);
        vertex.SetPos(pos);
        graph.AddVertex(vertex, key);
    }

    // A section along x between two dead ends, `metres` long over `units`.
    void Section(const CString& name, const CString& gost, double y, double metres, double units) {
        // The vertex count serves as the next free key, so sections have to be added before
        // vertices with keys of their own. After keys 0 to 3, 7 and 9 the count is 6, and a new
        // section would take 6 and 7.
        const auto first = static_cast<CTracingGraph::Index>(graph.GetVertexMap().size());
        Vertex(first, AcGePoint3d(0, y, 0));
        Vertex(first + 1, AcGePoint3d(units, y, 0));
        CNetEdge edge(metres);
        edge.SetName(name);
        PipeInfo pipe;
        // L is the length of one piece in millimetres, so a section is divided into pieces of 12
        // m.
        pipe.SetInfoMap({{L"ГОСТ", gost}, {L"Dн", L"159"}, {L"L", L"12000"}});
        edge.SetPipeInfo(pipe);
        edge.SetPipeStart(AcGePoint3d(0, y, 0));
        edge.SetPipeEnd(AcGePoint3d(units, y, 0));
        edge.SetStartPoint(edge.GetPipeStart());
        edge.SetEndPoint(edge.GetPipeEnd());
        edge.SetPlanEdgeLen(metres);
        graph.AddEdge(edge, static_cast<int>(graph.GetEdgeMap().size()), static_cast<int>(first),
                      static_cast<int>(first + 1), metres);
    }

    bool Run(double scale = 1) {
        return Tracing(*catalogue, graph, rules, 0.0001, 0.0001, 0.0078539816339745,
                       0.0078536586559103, 0.0078539816339745, scale, drawn);
    }

    const CNetEdge& Edge(CTracingGraph::Index key) { return *graph.GetEdge(key); }

    CTracingGraph graph;
    std::vector<spec::CSpecDevice> drawn;
};

const std::string kPipeRules = R"(<line><device name="Труба" gost="А"/></line>)";

TEST_F(TracingRunTest, AnEmptyGraphIsDoneSilently) {
    WriteRules(kPipeRules);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Printed().empty());
}

// One device starts marked and one unmarked, and both end unmarked. The 10 m section is shorter
// than a 12 m piece, so it gets a single one.
TEST_F(TracingRunTest, DrawnDevicesLeaveTheRunUnmarkedAndDoNotFailIt) {
    WriteRules(kPipeRules);
    Section(L"Уч1", kGost, 0, 10, 10);
    drawn.resize(2);
    drawn[1].SetVisited(true);
    EXPECT_TRUE(Run());
    for (const spec::CSpecDevice& device : drawn) EXPECT_FALSE(device.IsVisited());
    EXPECT_EQ(Edge(0).GetLineDevices().size(), 1u);
}

TEST_F(TracingRunTest, FailuresAreToldInKeyOrderNodesFirstAndTheRunGoesOn) {
    WriteRules(kPipeRules);
    // The dead ends at keys 0 to 3 print nothing; only the two lone vertices and the section whose
    // GOST has no rules are reported.
    Section(L"Уч1", L"Б", 0, 10, 10);
    Section(L"Уч2", kGost, 5, 10, 10);
    Vertex(7, AcGePoint3d(1.5, 2.25, -3), L"У7");
    Vertex(9, AcGePoint3d(-0.125, 4, 0), L"У9");
    EXPECT_TRUE(Run());
    // The two node messages format coordinates differently: two decimals without z, then four for
    // x and six for y and z. -0.125 is exact in binary, and the tie rounds to the even digit,
    // giving -0.12.
    EXPECT_EQ(Printed(),
              L"\nУзел без подключений У7 в точке - 1.50 2.25"
              L"\nОшибка трассировки изделий в точке {1.5000; 2.250000; -3.000000}"
              L"\nУзел без подключений У9 в точке - -0.12 4.00"
              L"\nОшибка трассировки изделий в точке {-0.1250; 4.000000; 0.000000}"
              L"\nНе найдены правила трассировки изделий для сети с трубой по Б"
              L"\nОшибка трассировки изделий на участке сети Уч1");
    EXPECT_TRUE(Edge(0).GetLineDevices().empty());
    EXPECT_EQ(Edge(1).GetLineDevices().size(), 1u);
}

TEST_F(TracingRunTest, WithoutALengthFactorTheSectionsGiveTheirOwn) {
    WriteRules(kPipeRules);
    // 25 m over 50 units: 12 m pieces are 12 units at 1:1000 and 24 units by the section.
    const std::vector<std::pair<double, double>> cases{{1, 12}, {0, 24}};
    for (const auto& [scale, pieceUnits] : cases) {
        SCOPED_TRACE(scale);
        // A new graph gives the section vertices 0 and 1 and edge 0 again.
        graph = CTracingGraph();
        Section(L"Уч1", kGost, 0, 25, 50);
        ASSERT_TRUE(Run(scale));
        const std::vector<LineDevice>& pieces = Edge(0).GetLineDevices();
        ASSERT_FALSE(pieces.empty());
        // Only the first piece is measured, because 25 m is not a whole number of 12 m pieces.
        EXPECT_NEAR(pieces[0].start.distanceTo(pieces[0].end), pieceUnits, 1e-9);
    }
}

class LoadDrawnDevicesTest : public spec_testing::SpecDrawing {
protected:
    spec_testing::RowConfigSink sink;
};

TEST_F(LoadDrawnDevicesTest, ThePlacedDevicesReplaceTheListUnlessThereIsNoDrawing) {
    // Three blank entries make the outcomes distinct: without a drawing they stay 3, and with one
    // they become 2, where appending would give 5.
    std::vector<spec::CSpecDevice> devices(3);
    Load3MDevices(nullptr, devices);
    EXPECT_EQ(devices.size(), 3u);
    for (const wchar_t* net : {L"С1", L"С2"})
        placeDevice(spec_testing::Drawn(L"Задвижка", L"ГОСТ 1",
                                        spec_testing::InNet(net, {{L"Ду", L"100"}})));
    Load3MDevices(db.get(), devices);
    ASSERT_EQ(devices.size(), 2u);
    // A blank entry has no drawing object behind it, so an id that is not null shows the entry was
    // read from the drawing.
    for (const spec::CSpecDevice& device : devices)
        EXPECT_FALSE(device.GetDraftDeviceId().isNull());
}

}  // namespace
