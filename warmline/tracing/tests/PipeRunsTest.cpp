#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/devices/CoverInfo.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"
#include "warmline/tracing/tests/TracingDrawing.h"

namespace {

using kest::geometry::CPoint3d;
using tracingtest::TracingDrawing;

// The JSON case of the runs oracle: the trace path and each network's runs, end to end.
std::string OracleCase(const std::vector<std::pair<double, double>>& path,
                       const wl::CTracingBuilder::Runs& runs,
                       const std::map<CString, double>& offsets) {
    std::ostringstream json;
    json.precision(17);
    json << "{\"path\": [";
    for (std::size_t i = 0; i < path.size(); ++i)
        json << (i ? "," : "") << "[" << path[i].first << "," << path[i].second << "]";
    json << "], \"runs\": {";
    bool firstRun = true;
    for (const auto& [name, offset] : offsets) {
        json << (firstRun ? "" : ",") << "\"" << platform::WideToUtf8(name.GetString())
             << "\": {\"d\": " << offset << ", \"points\": [";
        firstRun = false;
        bool firstPoint = true;
        for (const wl::TracingInput& run : runs.at(name))
            for (const CPoint3d& p : run.points) {
                json << (firstPoint ? "" : ",") << "[" << p.x << "," << p.y << "]";
                firstPoint = false;
            }
        json << "]}";
    }
    json << "}}";
    return json.str();
}

void ExpectOnOffsetCurves(const std::string& output, std::size_t networks) {
    std::istringstream lines(output);
    std::string name;
    double deviation = 0.0;
    int unmatched = 0;
    std::size_t count = 0;
    while (lines >> name >> deviation >> unmatched) {
        SCOPED_TRACE(name);
        EXPECT_LT(deviation, 1e-9);
        EXPECT_EQ(unmatched, 0);
        ++count;
    }
    EXPECT_EQ(count, networks) << output;
}

TEST_F(TracingDrawing, TwoPipesLieBesideTheAxisAndMeetAtTheTurn) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 100, 80}});
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const auto& runs = builder.GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs.at(L"Т1").size(), 2u);
    // ±300 mm at 1:500: 0.6 units either side, Т1 to the left of the section's look.
    const std::string output = tracingtest::RunOracle(
        "runs_oracle.py",
        {OracleCase({{0, 0}, {100, 0}, {100, 80}}, runs, {{L"Т1", -0.6}, {L"Т2", 0.6}})});
    ExpectOnOffsetCurves(output, 2);
    EXPECT_NEAR(runs.at(L"Т1").front().heightOffset, 0.054, 1e-12);
    EXPECT_NEAR(runs.at(L"Т2").front().heightOffset, 0.0285, 1e-12);

    ASSERT_EQ(tracing.GetGraphs().size(), 2u);
    EXPECT_EQ(tracing.GetGraphs().begin()->first, CString(L"Т1"));
    const tracing::CTracingGraph& graph = tracing.GetGraphs().at(L"Т1");
    // The two runs share their joint: three vertices, dense from 0.
    ASSERT_EQ(graph.GetVertexMap().size(), 3u);
    ASSERT_EQ(graph.GetEdgeMap().size(), 2u);
    double planLength = 0.0;
    for (const auto& [index, edge] : graph.GetEdgeMap()) {
        const AcGePoint3d& a = edge.GetStartPoint();
        const AcGePoint3d& b = edge.GetEndPoint();
        EXPECT_NEAR(edge.GetLength(), std::hypot(a.x - b.x, a.y - b.y) * 0.5, 1e-9);
        EXPECT_NEAR(edge.GetPipeStart().z - a.z, 0.054, 1e-12);
        EXPECT_EQ(edge.GetNetType(), tracing::CNetEdge::kModelNet);
        planLength += edge.GetPlanEdgeLen();
    }
    // 99.4 + 79.4 units of pipe inside the turn.
    EXPECT_NEAR(planLength, (99.4 + 79.4) * 0.5, 1e-9);
    for (const auto& [index, vertex] : graph.GetVertexMap()) {
        EXPECT_NEAR(vertex.GetPipeMark(), vertex.GetPos().z + 0.054, 1e-12);
        EXPECT_EQ(vertex.GetName(), CString(L"Т1"));
    }
    // The first run's first point stands for its segment's start.
    const auto& start = Graph().GetEdge(runs.at(L"Т1").front().edge)->GetSegment().GetStart();
    EXPECT_EQ(graph.GetVertexMap().at(0).GetSourceIndex(), Vertex(start.x, start.y));
}

// Trace edges and the vertices of each network's graph.
struct TurnCase {
    std::vector<std::array<double, 4>> lines;
    std::size_t vertices;
};

class TurnDrawings : public TracingDrawing, public testing::WithParamInterface<TurnCase> {};

// The turn's vertex is numbered first, between or last of each edge's ends as the edges are
// drawn either way: each network's runs meet there, and runs of edges apart are left as laid.
TEST_P(TurnDrawings, RunsMeetAtTheTurnHoweverItsEdgesAreDrawnAndEdgesApartStayApart) {
    std::vector<Segment> segments;
    for (const auto& [x1, y1, x2, y2] : GetParam().lines) segments.push_back({x1, y1, x2, y2});
    wl::CPlanModel& built = Model(segments);
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    const auto laid = builder.GetRuns().at(L"Т1");
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    EXPECT_EQ(tracing.GetGraphs().at(L"Т1").GetVertexMap().size(), GetParam().vertices);
    if (GetParam().vertices == 2 * segments.size()) {
        for (std::size_t i = 0; i < laid.size(); ++i)
            EXPECT_EQ(builder.GetRuns().at(L"Т1")[i].points, laid[i].points);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, TurnDrawings,
                         testing::Values(TurnCase{{{0, 0, 100, 0}, {100, 0, 100, 80}}, 3},
                                         TurnCase{{{100, 0, 0, 0}, {100, 0, 100, 80}}, 3},
                                         TurnCase{{{0, 0, 100, 0}, {100, 80, 100, 0}}, 3},
                                         TurnCase{{{100, 0, 0, 0}, {100, 80, 100, 0}}, 3},
                                         // The last edge's ends were both numbered before it: its
                                         // turn with the second edge is the last vertex of both.
                                         TurnCase{
                                             {{0, 80, 0, 0}, {100, 80, 100, 0}, {0, 0, 100, 0}}, 4},
                                         TurnCase{{{0, 0, 100, 0}, {200, 50, 200, 150}}, 4}));

// A section's name leads to its segment on the plan: the section number and the segment's
// ends, shared by the sections of one segment.
TEST_F(TracingDrawing, EverySectionIsNamedAfterItsPlanSegment) {
    wl::CTracingModel tracing;
    ASSERT_TRUE(wl::CTracingBuilder().Build(Model({{0, 0, 100, 0}, {100, 0, 100, 80}}), tracing));
    const std::map<std::size_t, CString> names{
        {Edge(0, 0, 100, 0), L"разрез 12 {0.000000;0.000000}-{100.000000;0.000000}"},
        {Edge(100, 0, 100, 80), L"разрез 12 {100.000000;0.000000}-{100.000000;80.000000}"}};
    for (const auto& [network, graph] : tracing.GetGraphs()) {
        ASSERT_EQ(graph.GetEdgeMap().size(), 2u);
        for (const auto& [index, edge] : graph.GetEdgeMap())
            EXPECT_EQ(edge.GetName(), names.at(edge.GetSourceEdgeIndex()));
    }
}

TEST_F(TracingDrawing, AUShapedLoopIsWidenedForTheOuterPipeAndNarrowedForTheInner) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetEdgeContours()[Edge(0, 0, 100, 0)] = {
        {40, 0, 100.2}, {40, -8, 100.2}, {50, -8, 100.2}, {50, 0, 100.2}};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    ASSERT_EQ(builder.GetRuns().at(L"Т1").front().points.size(), 6u);
    const std::string output = tracingtest::RunOracle(
        "runs_oracle.py", {OracleCase({{0, 0}, {40, 0}, {40, -8}, {50, -8}, {50, 0}, {100, 0}},
                                      builder.GetRuns(), {{L"Т1", -0.6}, {L"Т2", 0.6}})});
    ExpectOnOffsetCurves(output, 2);
}

// The loop is the middle edge's own: the straight edges on either side are laid plain.
TEST_F(TracingDrawing, OnlyTheEdgeWithALoopIsWidened) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0}, {200, 0, 300, 0}});
    built.GetEdgeContours()[Edge(100, 0, 200, 0)] = {
        {140, 0, 100.2}, {140, -8, 100.2}, {150, -8, 100.2}, {150, 0, 100.2}};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    for (const wl::TracingInput& run : builder.GetRuns().at(L"Т1"))
        EXPECT_EQ(run.points.size(), run.edge == Edge(100, 0, 200, 0) ? 6u : 2u);
    const std::string output = tracingtest::RunOracle(
        "runs_oracle.py",
        {OracleCase(
            {{0, 0}, {100, 0}, {140, 0}, {140, -8}, {150, -8}, {150, 0}, {200, 0}, {300, 0}},
            builder.GetRuns(), {{L"Т1", -0.6}, {L"Т2", 0.6}})});
    ExpectOnOffsetCurves(output, 2);
}

TEST_F(TracingDrawing, AStraightContinuationKeepsItsEnds) {
    wl::CPlanModel& built = Model({{0, 0, 50, 0}, {50, 0, 100, 0}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    const auto before = builder.GetRuns().at(L"Т2");
    EXPECT_TRUE(builder.JoinRunsAtTurns(built));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(builder.GetRuns().at(L"Т2")[i].points, before[i].points);
}

// A tee whose run bends by 5.7 degrees: each network's branch keeps its line beside the
// branch's axis, as where the run is straight, instead of leaning by its offset across the
// pipe beside it. A run's end moved back to meet it passes a point of the run (a profile's
// break 0.3 units from the node, on either side of it), which leaves the run: the pipe would
// turn round there.
TEST_F(TracingDrawing, ATeesBranchKeepsItsLineWhereItsRunBends) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, -10}, {100, 0, 100, 80}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    const auto along = [&](const wl::TracingInput& run) {
        const auto& segment = Graph().GetEdge(run.edge)->GetSegment();
        return segment.GetEnd() - segment.GetStart();
    };
    for (auto& [name, runs] : builder.GetRuns())
        for (wl::TracingInput& run : runs) {
            const auto direction = along(run);
            if (direction.y == 0.0) {
                const CPoint3d end = run.points.back();
                run.points.insert(run.points.end() - 1, CPoint3d(end.x - 0.3, end.y, end.z));
            } else if (direction.x != 0.0) {
                const CPoint3d start = run.points.front();
                const double t = 0.3 / direction.length();
                run.points.insert(
                    run.points.begin() + 1,
                    CPoint3d(start.x + direction.x * t, start.y + direction.y * t, start.z));
            }
        }
    ASSERT_TRUE(builder.JoinRunsAtTurns(built));
    std::vector<double> branchLines;
    for (const auto& [name, runs] : builder.GetRuns()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        for (const wl::TracingInput& run : runs) {
            const auto direction = along(run);
            if (direction.x == 0.0) {
                for (const CPoint3d& point : run.points)
                    EXPECT_NEAR(point.x, run.points.back().x, 1e-9);
                branchLines.push_back(run.points.back().x);
            }
            for (std::size_t i = 1; i < run.points.size(); ++i)
                EXPECT_GT((run.points[i].x - run.points[i - 1].x) * direction.x +
                              (run.points[i].y - run.points[i - 1].y) * direction.y,
                          0.0);
        }
    }
    ASSERT_EQ(branchLines.size(), 2u);
    EXPECT_NEAR(std::fabs(branchLines[0] - branchLines[1]), 1.2, 1e-9);
}

TEST_F(TracingDrawing, TheJoinStopsAtARunTooShortAfterJoiningTheRunsBeforeIt) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 100, 80}});
    wl::CTracingBuilder laid;
    ASSERT_TRUE(laid.CollectRuns(built));
    const std::vector<wl::TracingInput> runs = laid.GetRuns().at(L"Т1");
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_TRUE(laid.JoinRunsAtTurns(built));
    const std::vector<wl::TracingInput> joined = laid.GetRuns().at(L"Т1");
    ASSERT_NE(joined[0].points, runs[0].points);
    wl::TracingInput tooShort = runs[0];
    tooShort.points.resize(1);
    // The network's runs in order, A and B meeting at the turn and s too short; whether the
    // join goes through, and whether A and B are joined when it stops.
    const struct {
        const char* order;
        bool completes;
        bool joins;
    } cases[] = {
        {"AB", true, true}, {"sAB", false, false}, {"AsB", false, false}, {"ABs", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        wl::CTracingBuilder builder;
        ASSERT_TRUE(builder.CollectRuns(built));
        std::vector<wl::TracingInput>& net = builder.GetRuns().at(L"Т1");
        net.clear();
        for (const char* k = c.order; *k != 0; ++k)
            net.push_back(*k == 's' ? tooShort : runs[static_cast<std::size_t>(*k - 'A')]);
        EXPECT_EQ(builder.JoinRunsAtTurns(built), c.completes);
        const std::vector<wl::TracingInput>& expected = c.joins ? joined : runs;
        for (const wl::TracingInput& run : net) {
            if (run.points.size() < 2) continue;
            const std::size_t k = run.edge == runs[0].edge ? 0 : 1;
            EXPECT_EQ(run.points, expected[k].points);
        }
    }
}

TEST_F(TracingDrawing, TheSupportNetGivesNoRunAndANetWithoutPipeFailsTheBuild) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    EXPECT_EQ(builder.GetRuns().count(wl::kSupportMarking), 0u);
    cut.GetNets()[1].GetDevices().erase(cut.GetNets()[1].GetDevices().begin());
    wl::CTracingModel tracing;
    EXPECT_FALSE(wl::CTracingBuilder().Build(built, tracing));
    EXPECT_TRUE(tracing.GetGraphs().empty());
}

TEST_F(TracingDrawing, OnlyACompleteModelIsTracedAndAnEdgeWithoutSectionHasNoRuns) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}, {100, 0, 200, 0, L""}, {200, 0, 300, 0, L"7"}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    ASSERT_EQ(builder.GetRuns().at(L"Т1").size(), 1u);
    EXPECT_EQ(builder.GetRuns().at(L"Т1").front().edge, Edge(0, 0, 100, 0));
    for (const int state : {wl::CPlanModel::kGraph, wl::CPlanModel::kTraceCuts}) {
        built.SetState(state);
        wl::CTracingModel tracing;
        EXPECT_FALSE(wl::CTracingBuilder().Build(built, tracing));
    }
}

TEST_F(TracingDrawing, ADrainagePipeRunsAtItsOwnHeightOverTheVertexMarks) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    wl::TraceCutDevice drainage(wl::kPipePurpose, wl::kDrainageNetwork, L"ГОСТ 1", L"", L"");
    drainage.parameters = {{L"Dн", L"160"}, {L"Ду", L"150"}};
    drainage.x = 500.0;
    drainage.y = -400.0;
    cut.GetBuildingDevices().push_back(drainage);
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const wl::TracingInput& run = builder.GetRuns().at(wl::kDrainageNetwork).front();
    // 400 mm below the section's base is 0.4 m down, whatever the scale.
    EXPECT_DOUBLE_EQ(run.heightOffset, -0.4);
    ASSERT_EQ(run.points.size(), 2u);
    EXPECT_TRUE(run.points[0].isEqualTo({0, -1.0, Mark(0)}));
    EXPECT_TRUE(run.points[1].isEqualTo({100, -1.0, Mark(100)}));
    EXPECT_EQ(run.devices, nullptr);
    const tracing::CTracingGraph& graph = tracing.GetGraphs().at(wl::kDrainageNetwork);
    ASSERT_EQ(graph.GetVertexMap().size(), 2u);
    EXPECT_NEAR(graph.GetVertexMap().at(1).GetPipeMark(), Mark(100) - 0.4, 1e-12);
}

TEST_F(TracingDrawing, AVerticalStepIsAnEdgeAsLongAsItIsHigh) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    built.GetEdgeContours()[Edge(0, 0, 100, 0)] = {{50, 0, 100.5}, {50, 0, 99.25}};
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    const tracing::CTracingGraph& graph = tracing.GetGraphs().at(L"Т1");
    ASSERT_EQ(graph.GetEdgeMap().size(), 3u);
    EXPECT_NEAR(graph.GetEdgeMap().at(0).GetLength(), 25.0, 1e-9);
    EXPECT_NEAR(graph.GetEdgeMap().at(1).GetLength(), 1.25, 1e-9);
    // The ends stand for the trace vertices, the step's points for none.
    EXPECT_EQ(graph.GetVertexMap().at(0).GetSourceIndex(), Vertex(0, 0));
    EXPECT_EQ(graph.GetVertexMap().at(1).GetSourceIndex(), tracing::CNetVertex::Index(-1));
    EXPECT_EQ(graph.GetVertexMap().at(3).GetSourceIndex(), Vertex(100, 0));
    EXPECT_EQ(graph.GetEdgeMap().at(1).GetSourceEdgeIndex(), Edge(0, 0, 100, 0));
}

// The instructions the devices are read by while it lasts, none after.
struct ScopedInstructions {
    explicit ScopedInstructions(tracing::CCalcParamHolder& holder) {
        tracing::InitSpecDLLTracing(&holder);
    }
    ~ScopedInstructions() { tracing::UnInitSpecDllTracing(); }
    ScopedInstructions(const ScopedInstructions&) = delete;
    ScopedInstructions& operator=(const ScopedInstructions&) = delete;
};

// A cover and a casing of the first net of section 13, none in section 12.
wl::CTraceCutProject CoveredCut() {
    wl::CTraceCutProject cut =
        tracingtest::Cut({{L"Т1", -300.0, 108.0, 100.0}, {L"Т2", 300.0, 57.0, 50.0}});
    cut.SetProjectNumber(L"13");
    wl::TraceCutDevice cover(tracing::CoverInfo::s_DevName, tracing::CoverInfo::s_DevName,
                             L"ГОСТ 23307", L"", L"");
    cover.parameters = {{L"ГОСТ", L"ГОСТ 23307"}, {L"Толщина", L"50"}};
    wl::TraceCutDevice casing(tracing::PipeInfo::s_DevName, tracing::DevicesKeyWords::s_Case,
                              L"ГОСТ 10704", L"", L"");
    casing.parameters = {{L"ГОСТ", L"ГОСТ 10704"}, {L"Ду", L"200"}};
    cut.GetNets()[0].AppendDevice(cover);
    cut.GetNets()[0].AppendDevice(casing);
    return cut;
}

// Each edge carries the cover and the casing of its own run's cut, however the cuts alternate
// along a network.
TEST_F(TracingDrawing, EachEdgeTakesTheCoverAndCasingOfItsOwnCut) {
    // The fixture's instructions and the cover's insulation, which a cover needs to be read.
    kest::testing::WriteBytes(
        sizes.folder / "covers.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Общий\">"
        "<gost val=\"Общий\"><param name=\"НаружныйД\" instruction=\"[Dн]\"/>"
        "<param name=\"УсловныйД\" instruction=\"[Ду]\"/>"
        "<param name=\"ТолщинаИзоляции\" instruction=\"[Толщина]\"/></gost></device>"
        "</devices>\n");
    tracing::CCalcParamHolder instructions;
    ASSERT_TRUE(instructions.Load(CString(sizes.folder.Wide("covers.xml"))));
    const ScopedInstructions inUse(instructions);
    wl::CTraceCutProject covered = CoveredCut();
    wl::CPlanModel& built =
        Model({{0, 0, 50, 0}, {50, 0, 100, 0, L"13"}, {100, 0, 150, 0}, {150, 0, 200, 0, L"13"}});
    built.GetTraceCuts().push_back(&covered);
    wl::CTracingBuilder builder;
    wl::CTracingModel tracing;
    ASSERT_TRUE(builder.Build(built, tracing));
    for (const auto& [name, graph] : tracing.GetGraphs()) {
        SCOPED_TRACE(platform::WideToUtf8(name.GetString()));
        ASSERT_EQ(graph.GetEdgeMap().size(), 4u);
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            SCOPED_TRACE(index);
            const bool coveredEdge =
                name == L"Т1" &&
                CString(
                    Graph().GetEdge(edge.GetSourceEdgeIndex())->GetSegment().GetSectionNumber()) ==
                    L"13";
            EXPECT_EQ(edge.GetCoverInfo().GetGOST(),
                      coveredEdge ? CString(L"ГОСТ 23307") : CString());
            EXPECT_EQ(std::ranges::count_if(edge.GetDevicesOnNet(),
                                            [](const tracing::DeviceOnNet& device) {
                                                return device.type ==
                                                       tracing::DevicesKeyWords::s_Case;
                                            }),
                      coveredEdge ? 1 : 0);
        }
    }
}

// Points within 1e-6 are one vertex, numbered where it first appears, also on either side of a
// cell border of the vertex lookup (x = 0.01, y = 0); 2e-6 apart they stay two.
TEST_F(TracingDrawing, RunPointsMergeWithinTheToleranceInTheOrderTheyFirstAppear) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    std::vector<wl::TracingInput>& runs = builder.GetRuns().at(L"Т1");
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<CPoint3d> points = {{0.01 - 3e-7, 0, 100},
                                          {1, 0, 100},
                                          {0.01 + 3e-7, 0, 100},
                                          {0.01 + 2.3e-6, 0, 100},
                                          {1, -3e-7, 100}};
    runs.front().points = points;
    wl::CTracingModel tracing;
    builder.BuildGraphs(built, tracing);
    const tracing::CTracingGraph& graph = tracing.GetGraphs().at(L"Т1");
    ASSERT_EQ(graph.GetVertexMap().size(), 3u);
    const std::size_t expected[] = {0, 1, 3};
    for (std::size_t index = 0; index < 3; ++index) {
        const AcGePoint3d at = graph.GetVertexMap().at(index).GetPos();
        const CPoint3d& first = points[expected[index]];
        EXPECT_EQ(std::vector<double>({at.x, at.y, at.z}),
                  std::vector<double>({first.x, first.y, first.z}));
    }
    // The graph keeps an edge's ends lower first.
    const std::pair<int, int> ends[] = {{0, 1}, {0, 1}, {0, 2}, {1, 2}};
    ASSERT_EQ(graph.GetEdgeMap().size(), 4u);
    for (std::size_t edge = 0; edge < 4; ++edge) {
        tracing::CTracingGraph::Index a = 0;
        tracing::CTracingGraph::Index b = 0;
        ASSERT_TRUE(graph.GetEdgeVertexes(edge, a, b));
        const int lower = static_cast<int>(std::min(a, b));
        const int upper = static_cast<int>(std::max(a, b));
        EXPECT_EQ(std::make_pair(lower, upper), ends[edge]);
    }
}

// A section's end is the next one's start. Where a section is skipped as a point repeated
// within the tolerance, the next section's start is looked up for itself: here it lies
// within the tolerance of the point before it but not of the vertex that point matched.
TEST_F(TracingDrawing, ASectionAfterARepeatedPointStartsAtTheVertexItsOwnPointMatches) {
    wl::CPlanModel& built = Model({{0, 0, 100, 0}});
    wl::CTracingBuilder builder;
    ASSERT_TRUE(builder.CollectRuns(built));
    std::vector<wl::TracingInput>& runs = builder.GetRuns().at(L"Т1");
    ASSERT_EQ(runs.size(), 1u);
    runs.front().points = {{0, 0, 100},          {5, 0, 100}, {5, 3, 100},   {5 + 8e-7, 0, 100},
                           {5 + 1.5e-6, 0, 100}, {0, 3, 100}, {5e-7, 0, 100}};
    wl::CTracingModel tracing;
    builder.BuildGraphs(built, tracing);
    const tracing::CTracingGraph& graph = tracing.GetGraphs().at(L"Т1");
    ASSERT_EQ(graph.GetVertexMap().size(), 5u);
    EXPECT_EQ(graph.GetVertexMap().at(3).GetPos().x, 5 + 1.5e-6);
    const std::pair<tracing::CTracingGraph::Index, tracing::CTracingGraph::Index> ends[] = {
        {0, 1}, {1, 2}, {1, 2}, {3, 4}, {0, 4}};
    ASSERT_EQ(graph.GetEdgeMap().size(), 5u);
    for (std::size_t edge = 0; edge < 5; ++edge) {
        tracing::CTracingGraph::Index a = 0;
        tracing::CTracingGraph::Index b = 0;
        ASSERT_TRUE(graph.GetEdgeVertexes(edge, a, b));
        EXPECT_EQ(std::make_pair(std::min(a, b), std::max(a, b)), ends[edge]) << edge;
    }
}

}  // namespace
