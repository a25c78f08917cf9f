/*
 * Builds small pipe networks around one node, traces it, and checks which fittings appear, where
 * they sit and how the pipe ends are cut back to them. Each test writes its rules, adds pipes with
 * Meet and calls Trace, then reads the devices of vertex 0 and the edges, numbered in the order
 * the pipes were added. The graph is shared by the whole test, so a loop over cases replaces it
 * and puts vertex 0 back before adding pipes. Expected lengths are in drawing units: millimetres /
 * 1000 × scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bom/fitting/NodeTracer.h"
#include "bom/tests/fitting/FittingFixture.h"
#include "common/text/NumberText.h"

namespace {

using namespace tracing;
using fitting_testing::FittingFixture;
using fitting_testing::kGost;

constexpr double kDegree = 3.14159265358979323846 / 180;

// Only Dн and the mark vary: S is 4 and Ду is 100 whatever the diameter, so the sizes expected
// below follow from Dн and S.
ParamMap Pipe(double d, const CString& mark = L"") {
    ParamMap pipe{{L"ГОСТ", kGost},
                  {L"Dн", cmnCommonFuncs::double2string(d, 0, 0, true, false)},
                  {L"S", L"4"},
                  {L"Ду", L"100"}};
    // For an empty mark the map lacks the key, which is not the same as holding a blank value.
    if (!mark.IsEmpty()) pipe[L"Марка"] = mark;
    return pipe;
}

// Away(90, 10) is (0, 10, 0) only up to rounding, so the tests that check cut pipe ends write
// their coordinates by hand.
AcGePoint3d Away(double degrees, double length) {
    return {length * std::cos(degrees * kDegree), length * std::sin(degrees * kDegree), 0};
}

// Comparing numbers keeps the expectations independent of how many decimals the text carries.
double Number(const CString& text) { return cmnCommonFuncs::string2double(text); }

// A node at the origin (vertex 0) and the sections that meet there, each from its far vertex
// to the node or, when `outwards`, from the node away.
class NodeTracerTest : public FittingFixture {
protected:
    // Vertex 0 has to exist before the first Meet, which takes the vertex count as the key of its
    // far vertex. The name is the one the failure message prints.
    NodeTracerTest() {
        CNetVertex node;
        node.SetName(L"У1");
        graph.AddVertex(node, 0);
    }

    // `outwards` swaps only the pipe's own start and end; the edge is joined to vertices 0 and
    // `far` in the same order either way. `nodeEnd` lets a pipe stop beside the node or at another
    // height.
    void Meet(const AcGePoint3d& pipeEnd, const ParamMap& pipe, bool outwards = false,
              const AcGePoint3d& nodeEnd = AcGePoint3d::kOrigin) {
        // The first pipe gets vertex 1 and edge 0, the second vertex 2 and edge 1, so Edge(0) is
        // the first pipe met.
        const int far = static_cast<int>(graph.GetVertexMap().size());
        CNetVertex vertex;
        vertex.SetPos(pipeEnd);
        graph.AddVertex(vertex, far);
        CNetEdge edge(10);
        PipeInfo info;
        info.SetInfoMap(pipe);
        edge.SetPipeInfo(info);
        edge.SetPipeStart(outwards ? nodeEnd : pipeEnd);
        edge.SetPipeEnd(outwards ? pipeEnd : nodeEnd);
        edge.SetStartPoint(edge.GetPipeStart());
        edge.SetEndPoint(edge.GetPipeEnd());
        // The length is 10 whatever the geometry: the pipe to (3, 4, 5), about 7.07 long, is
        // entered as 10 too.
        edge.SetPlanEdgeLen(10);
        graph.AddEdge(edge, far - 1, 0, far, 10);
    }

    bool Trace(double scale = 1) {
        // 0.0078539816339745 is π/400 radians, or 0.45°. `scale` is in drawing units per metre.
        CNodeTracer tracer(rules, *catalogue, graph, 0.0001, 0.0001, 0.0078539816339745,
                           0.0078536586559103, 0.0078539816339745, scale);
        return tracer.TraceNode(0, Node());
    }

    CNetVertex& Node() { return graph.GetVertexMap4M().at(0); }
    const std::vector<PointDevice>& Devices() { return Node().GetPointDevVec(); }
    // The index must belong to a pipe already added, because the result of GetEdge is dereferenced
    // at once.
    const CNetEdge& Edge(CTracingGraph::Index index) { return *graph.GetEdge(index); }

    CTracingGraph graph;
};

TEST_F(NodeTracerTest, NodesNotToTraceAndDeadEndsAreDone) {
    WriteRules("<line/>");
    Meet(Away(180, 10), Pipe(159));
    EXPECT_TRUE(Trace());
    Meet(Away(90, 10), Pipe(159));
    // The second pipe makes a right angle with the first, which would call for a bend, so the
    // empty device list shows that this flag stopped the tracing.
    Node().SetNeedTracing(false);
    EXPECT_TRUE(Trace());
    EXPECT_TRUE(Devices().empty());
}

// The two failures differ: vertex 0 is in the graph but has no pipes, while key 7 is not in the
// graph and is reported from the vertex passed in, with x and y to two decimals.
TEST_F(NodeTracerTest, UnknownAndUnconnectedNodesFail) {
    WriteRules("<line/>");
    EXPECT_FALSE(Trace());
    EXPECT_NE(Printed().find(L"\nВ узле У1 0 подключений. Трассировка не выполнена."),
              std::wstring::npos);
    // Trace works on vertex 0 only, so the stray vertex needs a tracer of its own.
    CNodeTracer tracer(rules, *catalogue, graph, 0.0001, 0.0001, 0.01, 0.01, 0.01, 1);
    CNetVertex stray;
    stray.SetName(L"У9");
    stray.SetPos(AcGePoint3d(1.5, 2.25, 0));
    EXPECT_FALSE(tracer.TraceNode(7, stray));
    EXPECT_NE(Printed().find(L"\nУзел без подключений У9 в точке - 1.50 2.25"), std::wstring::npos);
}

TEST_F(NodeTracerTest, InLinePipesOfOneSizeAreOnlyPulledToTheNodeInPlan) {
    WriteRules("<line/>");
    // Ends within the plan tolerance of the node.
    Meet(AcGePoint3d(-10, 0, 1), Pipe(159), false, AcGePoint3d(-0.00005, 0, 1));
    Meet(AcGePoint3d(10, 0, 2), Pipe(159), true, AcGePoint3d(0, 0.00005, 2));
    ASSERT_TRUE(Trace());
    EXPECT_TRUE(Devices().empty());
    // x moves from -0.00005 to 0 while z stays 1: each pipe keeps its height, and the far end does
    // not move.
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(AcGePoint3d(0, 0, 1)));
    EXPECT_TRUE(Edge(0).GetPipeStart().isEqualTo(AcGePoint3d(-10, 0, 1)));
    EXPECT_TRUE(Edge(1).GetPipeStart().isEqualTo(AcGePoint3d(0, 0, 2)));
}

// Only field A is compared between the catalogue row and the system, so the angle alone picks the
// row. The gost is the key of the table that BendAngles loads.
const std::string kAngleBendRule =
    R"(<branch><device name="Отвод" gost="ГОСТ О"><import system="A" device="A"/>)"
    R"(<field><device field="A"/><system field="A"/></field></device></branch>)";

// The catalogue has one row per angle. Ряд tells which row was taken, and L is the length of the
// bend: 100 mm for 45°, 200 mm for 90°.
class BendAngles : public NodeTracerTest {
protected:
    BendAngles() {
        spec::DevicesMap devices;
        devices[L"Отвод"][L"o.xls"].tables = {
            {L"ГОСТ О",
             {{{L"A", L"45,000000"}, {L"ГОСТ", L"ГОСТ О"}, {L"Ряд", L"45"}, {L"L", L"100"}},
              {{L"A", L"90,000000"}, {L"ГОСТ", L"ГОСТ О"}, {L"Ряд", L"90"}, {L"L", L"200"}}}}};
        LoadCatalogue(devices);
        WriteRules(kAngleBendRule);
    }
};

// The inexact matches are 1.5° off: 88.5 turns by 91.5° and 91.5 by 88.5°, both taking row 90, and
// 133.5 turns by 46.5°, taking row 45. 118 turns by 62°, which is 17° from the nearest row.
TEST_F(BendAngles, AnglesNearTheStandardOnesTakeTheirRow) {
    // Between the pipes' directions away from the node; the bend turns by the rest of 180°.
    const std::vector<std::pair<double, const wchar_t*>> cases{
        {88.5, L"90"}, {91.5, L"90"}, {90.0, L"90"}, {133.5, L"45"}, {118.0, nullptr}};
    for (const auto& [angle, row] : cases) {
        SCOPED_TRACE(angle);
        // With the old graph the second case would have four pipes at the node. A new one also
        // makes the two pipes edges 0 and 1 again.
        graph = CTracingGraph();
        graph.AddVertex(CNetVertex(), 0);
        Meet(Away(0, 10), Pipe(159), true);
        Meet(Away(angle, 10), Pipe(159), true);
        ASSERT_TRUE(Trace());
        ASSERT_EQ(Devices().size(), 1u);
        EXPECT_EQ(Devices()[0].name, L"Отвод");
        // Ряд comes only from a catalogue row, so its absence shows that the bend was made and not
        // looked up.
        if (row != nullptr) {
            EXPECT_EQ(Devices()[0].params.at(L"Ряд"), row);
        } else {
            // 62° is no standard angle: the last rule makes one of that angle.
            EXPECT_EQ(Devices()[0].params.count(L"Ряд"), 0u);
            EXPECT_NEAR(Number(Devices()[0].params.at(L"A")), 62, 0.01);
        }
    }
}

TEST_F(BendAngles, ARightAngleBendByHand) {
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159));
    Meet(AcGePoint3d(0, 10, 0), Pipe(159), true);
    ASSERT_TRUE(Trace(2));
    ASSERT_EQ(Devices().size(), 1u);
    const PointDevice& bend = Devices()[0];
    // 200 mm at 2 units per metre along each pipe from the node.
    EXPECT_TRUE(bend.points.at(L"D1").isEqualTo(AcGePoint3d(0, 0, 0)));
    // The first pipe comes in from -x, so the bend starts at 200 / 1000 × 2 = 0.4 on that side. D2
    // is the other end and D1 stays at the corner.
    EXPECT_TRUE(bend.pos.isEqualTo(AcGePoint3d(-0.4, 0, 0)));
    EXPECT_TRUE(bend.points.at(L"D2").isEqualTo(AcGePoint3d(0, 0.4, 0)));
    // Both pipes are cut back to the ends of the bend, so that pipe and bend meet without
    // overlapping.
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(AcGePoint3d(-0.4, 0, 0)));
    EXPECT_TRUE(Edge(1).GetPipeStart().isEqualTo(AcGePoint3d(0, 0.4, 0)));
}

// A break of 0.3°, in plan or in the profile, is below the least bend of 0.45°: the node needs
// no bend and is done, with or without bend rules, and no rules are asked for.
TEST_F(NodeTracerTest, AlmostStraightPipesGetNoBend) {
    // Over 10 units 0.3° gives a drop of about 0.0524. The second pair is thus straight in plan
    // and breaks only in the profile.
    const double rise = 10 * std::tan(0.3 * kDegree);
    const std::pair<AcGePoint3d, AcGePoint3d> breaks[] = {
        {Away(0, 10), Away(179.7, 10)}, {AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, -rise)}};
    for (const std::string& kinds : {std::string("<line/>"), kAngleBendRule}) {
        for (const auto& [first, second] : breaks) {
            // z tells the pairs apart in a failure: zero for the break in plan, about -0.052 for
            // the one in the profile.
            SCOPED_TRACE(kinds + " " + std::to_string(second.z));
            graph = CTracingGraph();
            graph.AddVertex(CNetVertex(), 0);
            // Cleared so that a message printed in one case is not counted against the next.
            platform::ed::clearCommandLine();
            WriteRules(kinds);
            Meet(first, Pipe(159), true);
            Meet(second, Pipe(159), true);
            EXPECT_TRUE(Trace());
            EXPECT_TRUE(Devices().empty());
            EXPECT_EQ(Printed(), L"");
            EXPECT_TRUE(Edge(0).GetPipeStart().isEqualTo(AcGePoint3d::kOrigin));
            EXPECT_TRUE(Edge(1).GetPipeStart().isEqualTo(AcGePoint3d::kOrigin));
        }
    }
}

// Just past the least bend, the pipes turn by a bend made for them.
TEST_F(NodeTracerTest, ATurnOfHalfADegreeGetsABend) {
    // These rules have nothing for bends, so the angle on the device is the measured turn, 180 -
    // 179.5 = 0.5°, and not a catalogue value.
    WriteRules("<line/>");
    Meet(Away(0, 10), Pipe(159), true);
    Meet(Away(179.5, 10), Pipe(159), true);
    EXPECT_TRUE(Trace());
    ASSERT_EQ(Devices().size(), 1u);
    EXPECT_EQ(Devices()[0].name, L"Отвод");
    EXPECT_NEAR(Number(Devices()[0].params.at(L"A")), 0.5, 1e-6);
}

TEST_F(NodeTracerTest, ATurnBetweenSizesGetsABendForTheSmallerAndAReducerOnTheLarger) {
    WriteRules("<line/>");
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159));
    Meet(AcGePoint3d(0, 10, 0), Pipe(108), true);
    ASSERT_TRUE(Trace());
    ASSERT_EQ(Devices().size(), 2u);
    // The order matters: the bend comes first, then the reducer. The bend is 6 over the smaller
    // pipe, 108 + 6 = 114, and the reducer 3 over each pipe, 159 + 3 = 162 and 108 + 3 = 111.
    const PointDevice& bend = Devices()[0];
    const PointDevice& reducer = Devices()[1];
    EXPECT_EQ(bend.name, L"Отвод");
    EXPECT_EQ(Number(bend.params.at(L"Dн")), 114);
    EXPECT_EQ(reducer.name, L"Переход");
    EXPECT_EQ(Number(reducer.params.at(L"Dн")), 162);
    EXPECT_EQ(Number(reducer.params.at(L"Dм")), 111);
}

// Only K is compared, yet two of the rows loaded below share K = Э, so the rule alone cannot
// choose between them; their E does.
const std::string kGapReducerRule =
    R"(<trans><device name="Переход" gost="ГОСТ П"><import system="K" device="K"/>)"
    R"(<field><device field="K"/><system field="K"/></field></device></trans>)";

struct GapCase {
    double scale;
    double gapUnits;  // drawing units between the pipe ends
    const wchar_t* row;
};

TEST_F(NodeTracerTest, AReducerAcrossAGapTakesTheRowOfThatDisplacement) {
    spec::DevicesMap devices;
    devices[L"Переход"][L"p.xls"].tables = {{L"ГОСТ П",
                                             {{{L"K", L"Э"}, {L"E", L"100"}, {L"Ряд", L"Э100"}},
                                              {{L"K", L"Э"}, {L"E", L"200"}, {L"Ряд", L"Э200"}},
                                              {{L"K", L"К"}, {L"E", L"0"}, {L"Ряд", L"К"}}}}};
    LoadCatalogue(devices);
    WriteRules(kGapReducerRule);
    // A gap is in millimetres whatever the scale.
    const std::vector<GapCase> cases{
        {1, 0.2, L"Э200"}, {2, 0.4, L"Э200"}, {2, 0.2, L"Э100"}, {1, 0, L"К"}};
    // The gap in millimetres is gapUnits / scale × 1000: 0.2 at scale 1 and 0.4 at scale 2 both
    // give 200, while 0.2 at scale 2 gives 100. Without a gap the row with E = 0 is taken.
    for (const GapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.gapUnits);
        graph = CTracingGraph();
        graph.AddVertex(CNetVertex(), 0);
        // Half of the gap lies on each side, which keeps the node midway between the pipe ends.
        Meet(AcGePoint3d(-10, 0, 0), Pipe(159), false, AcGePoint3d(-c.gapUnits / 2, 0, 0));
        Meet(AcGePoint3d(10, 0, 0), Pipe(108), true, AcGePoint3d(c.gapUnits / 2, 0, 0));
        ASSERT_TRUE(Trace(c.scale));
        ASSERT_EQ(Devices().size(), 1u);
        EXPECT_EQ(Devices()[0].params.at(L"Ряд"), c.row);
    }
}

// The two rows have equal dimensions, so only the mark shows which run was used. The branch's
// mark, h, has no row.
TEST_F(NodeTracerTest, ATeeOfEqualRunsTakesTheSecondRunAsItsMainPipe) {
    spec::DevicesMap devices;
    devices[L"Тройник"][L"t.xls"].tables = {
        {L"ГОСТ Т",
         {{{L"Марка", L"f"}, {L"Lб", L"100"}, {L"Lс", L"50"}},
          {{L"Марка", L"g"}, {L"Lб", L"100"}, {L"Lс", L"50"}}}}};
    LoadCatalogue(devices);
    WriteRules(R"(<tee><device name="Кран" gost="К"/><device name="Тройник" gost="ГОСТ Т">)"
               R"(<field><device field="Марка"/><system field="Марка"/></field></device></tee>)");
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159, L"f"));
    Meet(AcGePoint3d(10, 0, 0), Pipe(159, L"g"), true);
    Meet(AcGePoint3d(0, 10, 0), Pipe(108, L"h"), true);
    ASSERT_TRUE(Trace());
    // The first rule names a product the catalogue lacks. It is reported and passed over, and the
    // second rule still gives the tee.
    EXPECT_NE(Printed().find(L"\nНе известное изделие: Кран"), std::wstring::npos);
    ASSERT_EQ(Devices().size(), 1u);
    const PointDevice& tee = Devices()[0];
    EXPECT_EQ(tee.name, L"Тройник");
    EXPECT_EQ(tee.params.at(L"Марка"), L"g");
    // Lб = 100 mm runs 0.1 each way along the runs and Lс = 50 mm runs 0.05 along the branch,
    // measured from D1 at the centre.
    EXPECT_TRUE(tee.pos.isEqualTo(AcGePoint3d(-0.1, 0, 0)));
    EXPECT_TRUE(tee.points.at(L"D1").isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(tee.points.at(L"D2").isEqualTo(AcGePoint3d(0, 0.05, 0)));
    EXPECT_TRUE(tee.points.at(L"D3").isEqualTo(AcGePoint3d(0.1, 0, 0)));
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(AcGePoint3d(-0.1, 0, 0)));
    EXPECT_TRUE(Edge(2).GetPipeStart().isEqualTo(AcGePoint3d(0, 0.05, 0)));
}

TEST_F(NodeTracerTest, WithoutACatalogueTheLastTeeRuleGeneratesOne) {
    WriteRules(R"(<tee><device name="Тройник" gost="ГОСТ Т"/></tee>)");
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159));
    Meet(AcGePoint3d(10, 0, 0), Pipe(159), true);
    Meet(AcGePoint3d(0, 10, 0), Pipe(108), true);
    ASSERT_TRUE(Trace());
    EXPECT_NE(Printed().find(L"\nНе удалось найти каталог изделий по Тройник"), std::wstring::npos);
    ASSERT_EQ(Devices().size(), 1u);
    // The single rule is also the last, so a tee is made in spite of the message, 6 over each
    // pipe: 159 + 6 = 165 and 108 + 6 = 114.
    EXPECT_EQ(Number(Devices()[0].params.at(L"Dб")), 165);
    EXPECT_EQ(Number(Devices()[0].params.at(L"Dс")), 114);
}

TEST_F(NodeTracerTest, BranchesOutOfOnePlaneMeetInANodeUnit) {
    WriteRules("<line/>");
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159));
    Meet(AcGePoint3d(0, 10, 0), Pipe(219), true);
    // This pipe leaves the plane of the other two, so the three do not make a tee.
    Meet(AcGePoint3d(3, 4, 5), Pipe(108), true);
    ASSERT_TRUE(Trace());
    ASSERT_EQ(Devices().size(), 1u);
    const PointDevice& unit = Devices()[0];
    EXPECT_EQ(unit.name, L"Узловая единица");
    // Each diameter is 10 over its pipe, and T1 is S + 5 = 9. The numbers do not follow the order
    // of adding: the 108 pipe, added last, is 2, and the 219 pipe, added second, is 3.
    EXPECT_EQ(unit.params.at(L"D1"), L"169");
    EXPECT_EQ(unit.params.at(L"T1"), L"9");
    EXPECT_EQ(unit.params.at(L"D2"), L"118");
    EXPECT_EQ(unit.params.at(L"D3"), L"229");
    for (const wchar_t* prefix : {L"d1", L"d2", L"d3"}) {
        SCOPED_TRACE(testing::Message() << CString(prefix).GetString());
        // Each prefix holds the x, y and z of a unit vector, so the squares add up to 1; the
        // margin of 1e-3 allows for rounding in the text.
        double square = 0;
        for (const wchar_t* axis : {L"x", L"y", L"z"}) {
            const CString& text = unit.params.at(CString(prefix) + axis);
            EXPECT_EQ(text.Find(L'.'), -1);
            square += Number(text) * Number(text);
        }
        EXPECT_NEAR(square, 1, 1e-3);
    }
    // The largest pipe sizes the unit: sides of (219 + 10) × 1.5 mm.
    EXPECT_TRUE(unit.pos.isEqualTo(AcGePoint3d(-0.3435, 0, 0)));
}

}  // namespace

// A register that knows one bellows compensator.
class CompensatorSink : public device_testing::ConfigSink {
public:
    // The key is tested first, so for another key the device is left untouched and the answer is
    // false.
    bool GetDevice(const CString& key, IDevice* device) override {
        return key == L"СК-1" && device->SetInfoMap({{L"ГОСТ", L"С"}, {L"L", L"400"}});
    }
};

TEST_F(NodeTracerTest, ABellowsCompensatorTakesItsLengthAcrossTheNode) {
    WriteRules("<line/>");
    // The point device below carries only a name and a key, so the length of 400 mm can come only
    // from this register.
    CompensatorSink registry;
    Meet(AcGePoint3d(-10, 0, 0), Pipe(159));
    Meet(AcGePoint3d(10, 0, 0), Pipe(159), true);
    PointDevice compensator;
    compensator.name = L"Сильфонный компенсатор";
    compensator.key = L"СК-1";
    Node().AddPointDevice(compensator);
    ASSERT_TRUE(Trace(2));
    ASSERT_EQ(Devices().size(), 1u);
    const PointDevice& placed = Devices()[0];
    EXPECT_TRUE(placed.points.at(L"D1").isEqualTo(AcGePoint3d::kOrigin));
    // L is laid out in full on each side of the node: 400 / 1000 × 2 = 0.8 units, and both pipes
    // are cut back by as much.
    EXPECT_TRUE(placed.pos.isEqualTo(AcGePoint3d(-0.8, 0, 0)));
    EXPECT_TRUE(placed.points.at(L"D2").isEqualTo(AcGePoint3d(0.8, 0, 0)));
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(AcGePoint3d(-0.8, 0, 0)));
    EXPECT_TRUE(Edge(1).GetPipeStart().isEqualTo(AcGePoint3d(0.8, 0, 0)));

    // One the register does not know leaves the node as it was.
    Node().SetPointDevices({});
    compensator.key = L"СК-2";
    Node().AddPointDevice(compensator);
    // An unknown key does not fail the trace. The pipes still end at ±0.8 from the first trace, so
    // only the device's position is checked.
    ASSERT_TRUE(Trace(2));
    EXPECT_TRUE(Devices()[0].pos.isEqualTo(AcGePoint3d::kOrigin));
}
