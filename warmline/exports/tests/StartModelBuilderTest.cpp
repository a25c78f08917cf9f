#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/STARTModel.h"
#include "model/base/BaseModel.h"
#include "platform/testing/RunProgram.h"
#include "warmline/exports/start/StartModelBuilder.h"
#include "warmline/exports/start/StartValues.h"
#include "warmline/exports/tests/StartFixture.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using exportstest::GraphMaker;
using exportstest::Pipe;
using exportstest::PointDevice;
using exportstest::Support;

const CString& kBend = tracing::BranchInfo::s_DevName;
const CString& kFixed = tracing::FixedSupportInfo::s_DevName;
const CString& kSliding = tracing::SupportInfo::s_DevName;

// A record of the plan, named, at the plan point.
template <class Record>
Record Named(kest::geometry::CPoint2d at, const wchar_t* name) {
    Record record;
    record.SetPos(at);
    record.SetName(name);
    return record;
}

class StartModelBuilderTest : public exportstest::PlanDrawing {
protected:
    StartModelBuilderTest() {
        EXPECT_TRUE(startModel.Init());
        EXPECT_TRUE(startModel.SetVersion(L"4.65 R2"));
        kest::testing::WriteBytes(
            folder / "Материал.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices>"
            "<device type=\"Отвод\"><gost name=\"ГОСТ 10704\"><material val=\"Ошибка\"/></gost>"
            "<gost name=\"ГОСТ 17375\"/><gost name=\"ГОСТ 17375\"><material val=\"09Г2С\"/></gost>"
            "</device>"
            "<device type=\"Труба\"><gost name=\"ГОСТ 10704\"><material "
            "val=\"Ст20\"/></gost></device>"
            "</devices>\n");
    }

    void Build(const tracing::CTracingGraph& graph, const wchar_t* network = L"Т1") {
        wl::CStartModelBuilder builder(network, model);
        ASSERT_TRUE(builder.Build(graph, startModel));
        const std::filesystem::path file = folder / "model.ini";
        ASSERT_TRUE(startModel.Save(platform::Utf8ToWide(file.string())));
    }

    // The section's elements as the Python reader finds them in the written file.
    std::string Elements(const char* section, const char* keys) {
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram({"/usr/bin/python3", KEST_EXPORTS_TESTS "/start_elements.py",
                                       (folder / "model.ini").string(), section, keys});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    const wltest::ScopedOption<CString> materials{L"exp-opt", L"material-file-path",
                                                  CString(folder.Wide("Материал.xml"))};
    start::CSTARTModel startModel;
};

// Two traces, the second in a non-walkable channel; two pipes of the graph on them, two more
// off them whose ends no vertex holds, and one too short to count. A fixed support 0.05 beside
// the first pipe, a sliding one on it, one at its start, which stands on the node there, and
// one 0.2 beside it, on no pipe.
TEST_F(StartModelBuilderTest, PipesAreSplitAtTheSupportsOnThemAndFreeEndsGetNodesOfTheirOwn) {
    wl::CPlanModel& plan = Plan({{0, 0, 100, 0, 0}, {100, 0, 100, 50, 2}});
    plan.GetCharPoints().push_back(Named<wl::CharPointInfo>({0, 0}, L"УТ-1"));
    plan.GetFixedSupports().push_back(Named<wl::FixedSupportInfo>({40, 0}, L"НО-1"));
    const wl::CTraceGraph& traces = *plan.GetTraceGraph();

    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1}, traces.FindVertex({0, 0}));
    const std::size_t v1 = maker.Vertex({100, 0, 1});
    const std::size_t v2 = maker.Vertex({100, 50, 1});
    const std::size_t v3 = maker.Vertex({100, 90, 1});
    const std::size_t v4 = maker.Vertex({100, 95, 1});
    maker.AddPointDevice(v1, PointDevice(kBend, {100, 0, 1},
                                         {{L"ГОСТ", L"ГОСТ 17375"},
                                          {L"РадиусПоворота", L"200.7"},
                                          {L"Толщина", L"5.6"},
                                          {L"НаружныйД", L"133"},
                                          {L"Масса", L"4.5"}}));
    tracing::CNetEdge& first = maker.Edge(v0, v1, Pipe(133, 5.6), traces.FindEdge({50, 0}));
    first.AddDeviceOnNet(Support(kFixed, {40, 0.05, 1}, L"3"));
    first.AddDeviceOnNet(Support(kSliding, {70, 0, 1}));
    first.AddDeviceOnNet(Support(kSliding, {0, 0, 1}));
    first.AddDeviceOnNet(Support(kSliding, {20, 0.2, 1}));
    maker.Edge(v1, v2, Pipe(133.1, 5.6, L"ГОСТ 8732"), traces.FindEdge({100, 25}));
    tracing::CNetEdge& off = maker.Edge(v2, v3, Pipe(57, 3.5), wl::CTraceGraph::kNone);
    off.SetStartPoint({100, 60, 1});
    off.SetEndPoint({100, 80, 1});
    maker.Edge(v3, v4, Pipe(57, 3.5), wl::CTraceGraph::kNone).SetStartPoint({100, 80, 1});
    tracing::CNetEdge& tiny = maker.Edge(v4, v4, Pipe(57, 3.5));
    tiny.SetEndPoint({100, 95.0008, 1});
    Build(maker.graph);

    EXPECT_EQ(Elements("Pipe", "SNode,ENode,X,Y,Z,Diameter,AllowThicknessCor,Material,ZStart,ZEnd"),
              "1 6 40 0 0 133 1 Ст20 - -\n"
              "2 3 0 50 0 133.1 3  -1 -\n"
              "9 10 0 20 0 57 1 Ст20 -1 -\n"
              "11 5 0 15 0 57 1 Ст20 -1 -\n"
              "6 7 30 0 0 133 1 Ст20 - -\n"
              "7 2 30 0 0 133 1 Ст20 - -\n");
    EXPECT_EQ(Elements("Node", "Snode,ShortName"),
              "1 УТ-1\n2 \n3 \n4 \n5 \n6 НО-1\n7 \n8 \n9 \n10 \n11 \n");
    EXPECT_EQ(Elements("FixedSupport", "Snode,FLx,FLy,FLz"), "6 3000 3000 3000\n");
    EXPECT_EQ(Elements("SLSupport", "Snode,KFric,FLx"),
              "7 0.3 203.943243\n1 0.3 203.943243\n8 0.3 203.943243\n");
    // The radius is taken whole and the nominal wall cut, the allowance from the whole wall:
    // 5.6 / (2 × 200 / 133 + 1).
    EXPECT_EQ(
        Elements("Bend", "SNode,TypeBend,Material,Radius,Weight,Thickness_nom,AllowThickness"),
        "2 1 09Г2С 200 4.5 5 1.397373\n");
}

// A pipe takes the laying of the trace through its middle; one beside every trace, as a
// cross-section lays a network off the axis, that of the trace it was laid along; one of no
// trace none.
TEST_F(StartModelBuilderTest, EachPipeTakesTheLayingOfItsTrace) {
    const wl::CTraceGraph& traces =
        *Plan({{0, 0, 100, 0, 0}, {100, 0, 200, 0, 2}, {0, 50, 100, 50, 4}}).GetTraceGraph();
    const std::size_t first = traces.FindEdge({50, 0});
    const std::size_t second = traces.FindEdge({150, 0});
    struct Case {
        AcGePoint3d start, end;
        std::size_t source;
        wl::HeatingMainType::LAYING laying;
    };
    const Case cases[] = {
        {{0, 0, 1}, {100, 0, 1}, first, wl::HeatingMainType::kChannelless},
        {{100, 0.6, 1}, {200, 0.6, 1}, second, wl::HeatingMainType::kNonThroughChannel},
        {{0, -0.6, 1}, {100, -0.6, 1}, first, wl::HeatingMainType::kChannelless},
        // Through another trace than its own: the trace it lies on.
        {{0, 50, 1}, {100, 50, 1}, first, wl::HeatingMainType::kHighSupports},
        {{0, 20, 1}, {100, 20, 1}, wl::CTraceGraph::kNone, wl::HeatingMainType::kNoLaying},
    };
    GraphMaker maker;
    for (const Case& c : cases) {
        const std::size_t a = maker.Vertex(c.start);
        const std::size_t b = maker.Vertex(c.end);
        maker.Edge(a, b, Pipe(57, 3.5), c.source);
    }
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));
    ASSERT_EQ(builder.GetPipes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(builder.GetPipes()[i].laying, cases[i].laying) << i;
}

// A pipe without a cover of its own takes its weights and coat from its own record; one with
// a cover takes the coat's weight and thickness from the cover, around its outer diameter.
TEST_F(StartModelBuilderTest, EachPipeSectionsCoatComesFromItsCoverElseFromThePipe) {
    const wl::CTraceGraph& traces = *Plan({{0, 0, 200, 0, 0}}).GetTraceGraph();
    tracing::PipeInfo coated;
    ASSERT_TRUE(coated.SetInfoMap({{L"ГОСТ", L"ГОСТ 10704"},
                                   {L"НаружныйД", L"133"},
                                   {L"Толщина", L"5"},
                                   {L"Масса", L"12.5"},
                                   {L"МассаИзоляции", L"4.25"},
                                   {L"ВнутренныйД", L"225"},
                                   {L"ТолщинаИзоляции", L"46"}}));
    tracing::CoverInfo cover;
    ASSERT_TRUE(cover.SetInfoMap(
        {{L"ГОСТ", L"ТУ 5768"}, {L"ТолщинаИзоляции", L"40"}, {L"ШиринаПрямоугольника", L"3.2"}}));
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1});
    const std::size_t v1 = maker.Vertex({100, 0, 1});
    const std::size_t v2 = maker.Vertex({200, 0, 1});
    maker.Edge(v0, v1, coated, traces.FindEdge({50, 0}));
    maker.Edge(v1, v2, coated, traces.FindEdge({150, 0})).SetCoverInfo(cover);
    Build(maker.graph);

    EXPECT_EQ(Elements("Pipe", "SNode,ENode,Weight_p,Weight_i,Dcoat,JacketThickness"),
              "1 2 12.5 4.25 225 46\n2 3 12.5 3.2 213 40\n");
}

// The net's design data from the project's base model, its property table found through its
// heat carrier's own link: here the carrier was made anew, so its id is no longer the
// table's plus one.
TEST_F(StartModelBuilderTest, TheNetsDesignDataFillTheHistoryAndEveryPipeSection) {
    wl::BaseModel::BaseModelConfig config;
    config.m_AgentPropTemplates.Add({L"Вода", {{0, 1000, 4.2, 0.0018}, {200, 900, 4.2, 0.0003}}});
    config.m_NetTemplates.Add(wl::BaseModel::CNetTemplate(L"Т1", L"подача", L"Вода", 150, 1.6, {}));
    wl::BaseModel::CBaseModel base(config);
    ASSERT_TRUE(base.DeleteAgent(base.AddAgent(L"Вода", L"")));
    ASSERT_GE(base.AddNet(L"Т1"), 0);
    host.baseModel = &base;
    host.inProject = true;
    host.projectTitle = L"Квартал 5";
    const wltest::ScopedOption<CString> description{L"exp-opt", L"description", L"Ресурс"};
    const wltest::ScopedOption<double> assembly{L"exp-opt", L"temp-set", 12.5};

    Plan({{0, 0, 100, 0, 3}});
    GraphMaker maker;
    const std::size_t start = maker.Vertex({0, 0, 1});
    maker.Edge(start, maker.Vertex({100, 0, 1}), Pipe(133, 5));
    Build(maker.graph);

    EXPECT_EQ(Elements("Title", "ID,Mode"), "Квартал 5 1\n");
    EXPECT_EQ(Elements("DescrData", "Description,TAssem,TCold,TTest,Life"),
              "Ресурс 12.5 5 90 25\n");
    EXPECT_EQ(Elements("TSpectrum", "Tmax"), "150\n");
    // 1.6 MPa is 16.3 kgf/cm², category 3 at 150 °C; the water weighs (133 − 5)² π / 4 ×
    // 1e-9 × 925 at 150 °C.
    EXPECT_EQ(Elements("Pipe", "SNode,ENode,Temp,Press,Press_t,Category,Weight_pr,ZStart"),
              "1 2 150 16.315459 20.394324 3 11.902866 -1\n");
}

// The plan's drawing units are sheet millimetres: a pipe across 60 of them and up 0.5 m runs
// 30 m at 1:500 and 120 m at 1:2000; the rise stays in metres.
class StartLengths : public StartModelBuilderTest,
                     public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(StartLengths, APipesRunIsInMetresAtThePlansScale) {
    Plan({{0, 0, 60, 40, 3}});
    draft->SetScale(GetParam().first);
    GraphMaker maker;
    maker.Edge(maker.Vertex({0, 0, 101}), maker.Vertex({60, 40, 101.5}), Pipe(159, 4.5));
    Build(maker.graph);
    EXPECT_EQ(Elements("Pipe", "X,Y,Z"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Scales, StartLengths,
                         testing::Values(std::pair{500, "30 20 0.5\n"},
                                         std::pair{1000, "60 40 0.5\n"},
                                         std::pair{2000, "120 80 0.5\n"}));

// A pipe 100 m long climbing 10 m, and a sliding support drawn 40 m along it, 5 cm below: the
// support comes to the pipe's point at its plan position, whatever the plan's scale.
class StartSlopingSupport : public StartModelBuilderTest,
                            public testing::WithParamInterface<int> {};

TEST_P(StartSlopingSupport, LandsOnThePipeAtItsPlanPosition) {
    const double unitsPerMetre = 1000.0 / GetParam();
    Plan({{0, 0, 100 * unitsPerMetre, 0, 0}});
    draft->SetScale(GetParam());
    GraphMaker maker;
    tracing::CNetEdge& edge = maker.Edge(maker.Vertex({0, 0, 100}),
                                         maker.Vertex({100 * unitsPerMetre, 0, 110}), Pipe(108, 4));
    edge.AddDeviceOnNet(Support(kSliding, {40 * unitsPerMetre, 0, 103.95}));
    Build(maker.graph);
    EXPECT_EQ(Elements("Pipe", "SNode,ENode,X,Z"), "2 3 40 4\n3 1 60 6\n");
}

INSTANTIATE_TEST_SUITE_P(Scales, StartSlopingSupport, testing::Values(500, 1000, 2000, 5000));

// A chain of pipes whose offsets repeat, change in one axis or in all, and come back: each
// section writes its own, whatever the section before wrote.
TEST_F(StartModelBuilderTest, EachPipeSectionInARunWritesItsOwnOffsets) {
    struct Offset {
        double x, y, z;
    };
    const Offset offsets[] = {{10, 0, 0},      {10, 0, 0},      {10, 5, 0.5},   {10, 5, 0.5},
                              {10, -5, -0.25}, {20, -5, -0.25}, {20, 0, 0.125}, {10, 0, 0}};
    std::vector<exportstest::Trace> traces;
    GraphMaker maker;
    AcGePoint3d at{0, 0, 1};
    std::size_t start = maker.Vertex(at);
    for (const Offset& offset : offsets) {
        const AcGePoint3d end = at + AcGeVector3d(offset.x, offset.y, offset.z);
        traces.push_back({at.x, at.y, end.x, end.y});
        const std::size_t next = maker.Vertex(end);
        maker.Edge(start, next, Pipe(159, 4.5));
        start = next;
        at = end;
    }
    Plan(traces);
    draft->SetScale(1000);
    Build(maker.graph);
    EXPECT_EQ(Elements("Pipe", "X,Y,Z"),
              "10 0 0\n10 0 0\n10 5 0.5\n10 5 0.5\n10 -5 -0.25\n20 -5 -0.25\n20 0 0.125\n10 0 0\n");
}

TEST_F(StartModelBuilderTest, WithoutTheTraceGraphOnlyTheDevicesOnTheNetGiveNodes) {
    GraphMaker maker;
    const std::size_t start = maker.Vertex({0, 0, 1});
    tracing::CNetEdge& edge = maker.Edge(start, maker.Vertex({100, 0, 1}), Pipe(133, 5));
    edge.AddDeviceOnNet(Support(kFixed, {50, 0, 1}));
    Build(maker.graph);
    EXPECT_EQ(CommandLine(), L"\nНе удалось получить граф трасс!\nНе удалось получить граф трасс!");
    EXPECT_EQ(Elements("Pipe", "SNode"), "");
    // The vertices still give nodes; the support stays where it lies.
    EXPECT_EQ(Elements("Node", "Snode"), "1\n2\n3\n");
    EXPECT_EQ(Elements("FixedSupport", "Snode,FLx"), "3 2000\n");
    EXPECT_EQ(Elements("TSpectrum", "Tmax"), "");
}

// A tee, a node unit, a reducer and a cap each give their element at their vertex; a vertex
// with two devices gives a bare node. A device the drawing's catalogue knows takes the
// catalogue's parameters.
TEST_F(StartModelBuilderTest, EachPointDeviceGivesTheElementOfItsKind) {
    Plan({{0, 0, 500, 0, 0}});
    host.drawingDevices[L"тройник-1"] = {
        {L"ГОСТ", L"ГОСТ 17376"},          {L"Масса", L"7.5"},  {L"Толщина", L"6"},
        {L"СоединительнаяСторона", L"90"}, {L"Толщина1", L"4"}, {L"ДСоединительнойСтороны", L"57"},
        {L"БазоваяСторона", L"110"}};
    GraphMaker maker;
    std::vector<std::size_t> vertices;
    for (int x = 0; x <= 500; x += 100) vertices.push_back(maker.Vertex({double(x), 0, 0}));
    tracing::PointDevice tee =
        PointDevice(tracing::TeeInfo::s_DevName, {100, 0, 0}, {{L"Масса", L"1"}});
    tee.key = L"тройник-1";
    maker.AddPointDevice(vertices[1], tee);
    maker.AddPointDevice(vertices[2], PointDevice(tracing::PolyConnectDevice::s_DevName,
                                                  {200, 0, 0}, {{L"Толщина", L"3"}}));
    maker.AddPointDevice(
        vertices[3],
        PointDevice(
            tracing::AdapterInfo::s_DevName, {300, 0, 0},
            {{L"Толщина", L"5"}, {L"Длинна", L"120"}, {L"Толщина1", L"4"}, {L"Масса", L"2.5"}}));
    maker.AddPointDevice(vertices[4], PointDevice(tracing::CupInfo::s_DevName, {400, 0, 0}, {}));
    maker.AddPointDevice(vertices[5], PointDevice(tracing::CupInfo::s_DevName, {500, 0, 0}, {}));
    maker.AddPointDevice(vertices[5],
                         PointDevice(tracing::FixedSupportInfo::s_DevName, {500, 0, 0}, {}));
    for (std::size_t at = 1; at < vertices.size(); ++at)
        maker.Edge(vertices[at - 1], vertices[at], Pipe(108, 4));
    Build(maker.graph);

    // START 4.65 writes no width of a forged tee.
    EXPECT_EQ(Elements("ForgedTee", "Snode,Weight,NomThickness,NeckHeight,NeckThickness,Radius"),
              "2 7.5 6 90 4 57\n3 0 3 0 0 0\n");
    EXPECT_EQ(Elements("Reducer", "Snode,Thickness_nom,Length,Thickness_nom2,Weight"),
              "4 5 120 4 2.5\n");
    EXPECT_EQ(Elements("Cap", "Snode"), "5\n");
    EXPECT_EQ(Elements("FixedSupport", "Snode"), "");
    EXPECT_EQ(Elements("Node", "Snode"), "1\n2\n3\n4\n5\n6\n");
}

// Supports of one record in a run, others between them: each support writes its own node and
// the limit forces of its own record, whatever the support before it had.
TEST_F(StartModelBuilderTest, EachSupportInARunWritesItsOwnNodeAndForces) {
    Plan({{0, 0, 100, 0, 0}});
    GraphMaker maker;
    const std::size_t start = maker.Vertex({0, 0, 1});
    tracing::CNetEdge& edge = maker.Edge(start, maker.Vertex({100, 0, 1}), Pipe(108, 4));
    const std::pair<const CString*, const wchar_t*> supports[] = {
        {&kSliding, L"2"}, {&kSliding, L"2"}, {&kFixed, L"1"}, {&kSliding, L"3"},
        {&kSliding, L"2"}, {&kFixed, L"1"},   {&kFixed, L"4"}};
    double x = 0.0;
    for (const auto& [kind, force] : supports)
        edge.AddDeviceOnNet(Support(*kind, {x += 10, 0, 1}, force));
    Build(maker.graph);

    EXPECT_EQ(Elements("SLSupport", "Snode,KFric,FLx,FLy,FLz"),
              "3 0.3 203.943243 203.943243 203.943243\n"
              "4 0.3 203.943243 203.943243 203.943243\n"
              "6 0.3 305.914864 305.914864 305.914864\n"
              "7 0.3 203.943243 203.943243 203.943243\n");
    EXPECT_EQ(Elements("FixedSupport", "Snode,FLx,FLy,FLz"),
              "5 1000 1000 1000\n8 1000 1000 1000\n9 4000 4000 4000\n");
    EXPECT_EQ(Elements("Pipe", "SNode,ENode"), "1 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 2\n");
}

// Supports stand on the pipes' axes, above the runs' ends: one over the bend where two pipes
// meet and a fixed one over the start stand on the nodes there, and one at a vertical step on
// the node nearer its height. No piece of no length is split off, and no node of their own is
// written; the fixed one names the start's node, which has no name.
TEST_F(StartModelBuilderTest, ASupportOverAPipesEndStandsOnTheNodeThere) {
    wl::CPlanModel& plan = Plan({{0, 0, 100, 0, 0}, {100, 0, 100, 50, 0}});
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1});
    const std::size_t v1 = maker.Vertex({100, 0, 1.5});
    const std::size_t v2 = maker.Vertex({100, 50, 1.5});
    const std::size_t v3 = maker.Vertex({100, 50, 3.5});
    maker.AddPointDevice(v1, PointDevice(kBend, {100, 0, 1.5}, {{L"РадиусПоворота", L"200"}}));
    maker.Edge(v0, v1, Pipe(108, 4), plan.GetTraceGraph()->FindEdge({50, 0}))
        .AddDeviceOnNet(Support(kFixed, {0, 0, 1.054}, L"1"));
    maker.Edge(v1, v2, Pipe(108, 4)).AddDeviceOnNet(Support(kSliding, {100, 0, 1.554}));
    maker.Edge(v2, v3, Pipe(108, 4)).AddDeviceOnNet(Support(kSliding, {100, 50, 3.2}));
    plan.GetFixedSupports().push_back(Named<wl::FixedSupportInfo>({0, 0}, L"НО-1"));
    Build(maker.graph);

    EXPECT_EQ(Elements("Pipe", "SNode,ENode,X,Y,Z"), "1 2 100 0 0.5\n2 3 0 50 0\n3 4 0 0 2\n");
    EXPECT_EQ(Elements("Node", "Snode,ShortName"), "1 НО-1\n2 \n3 \n4 \n");
    EXPECT_EQ(Elements("Bend", "SNode"), "2\n");
    EXPECT_EQ(Elements("FixedSupport", "Snode"), "1\n");
    EXPECT_EQ(Elements("SLSupport", "Snode"), "2\n4\n");
}

// Copies of one pipe record with another pipe between each two, each of those changing a single
// value: a parameter of its own record, or, on a copy of the same record, a cover or a channel.
// Every section writes its own record's values.
TEST_F(StartModelBuilderTest, EachPipeSectionInARunWritesItsOwnRecordsValues) {
    Plan({{0, 0, 200, 0, 0}, {0, 50, 200, 50, 2}});
    const ParamMap plain = {{L"ГОСТ", L"ГОСТ 10704"},    {L"НаружныйД", L"133"},
                            {L"Толщина", L"5"},          {L"Масса", L"12.5"},
                            {L"МассаИзоляции", L"4.25"}, {L"ВнутренныйД", L"225"},
                            {L"ТолщинаИзоляции", L"46"}};
    struct Change {
        const wchar_t* key;  // the pipe record's parameter changed; null for none
        const wchar_t* value;
        bool covered;
        bool inChannel;
        const char* section;
    };
    const Change changes[] = {
        {L"ГОСТ", L"ГОСТ 8732", false, false, " 133 1 5 12.5 4.25 225 46 -"},
        {L"НаружныйД", L"159", false, false, "Ст20 159 3 5 12.5 4.25 225 46 -"},
        {L"Толщина", L"6", false, false, "Ст20 133 1 6 12.5 4.25 225 46 -"},
        {L"Масса", L"13", false, false, "Ст20 133 1 5 13 4.25 225 46 -"},
        {L"МассаИзоляции", L"4.5", false, false, "Ст20 133 1 5 12.5 4.5 225 46 -"},
        {L"ВнутренныйД", L"230", false, false, "Ст20 133 1 5 12.5 4.25 230 46 -"},
        {L"ТолщинаИзоляции", L"50", false, false, "Ст20 133 1 5 12.5 4.25 225 50 -"},
        {nullptr, nullptr, true, false, "Ст20 133 1 5 12.5 3.2 213 40 -"},
        {nullptr, nullptr, false, true, "Ст20 133 1 5 12.5 4.25 225 46 -1"},
    };
    tracing::CoverInfo cover;
    ASSERT_TRUE(cover.SetInfoMap(
        {{L"ГОСТ", L"ТУ 5768"}, {L"ТолщинаИзоляции", L"40"}, {L"ШиринаПрямоугольника", L"3.2"}}));
    GraphMaker maker;
    double x = 0.0;
    const auto addPipe = [&](const tracing::PipeInfo& pipe, bool covered, bool inChannel) {
        const double y = inChannel ? 50.0 : 0.0;
        const std::size_t start = maker.Vertex({x, y, 1});
        tracing::CNetEdge& edge = maker.Edge(start, maker.Vertex({x += 10, y, 1}), pipe);
        if (covered) edge.SetCoverInfo(cover);
    };
    tracing::PipeInfo plainPipe;
    ASSERT_TRUE(plainPipe.SetInfoMap(plain));
    const std::string plainSection = "Ст20 133 1 5 12.5 4.25 225 46 -\n";
    std::string sections = plainSection;
    addPipe(plainPipe, false, false);
    for (const Change& change : changes) {
        tracing::PipeInfo changedPipe = plainPipe;
        if (change.key != nullptr) {
            ParamMap changed = plain;
            changed[change.key] = change.value;
            ASSERT_TRUE(changedPipe.SetInfoMap(changed));
        }
        addPipe(changedPipe, change.covered, change.inChannel);
        addPipe(plainPipe, false, false);
        sections += std::string(change.section) + "\n" + plainSection;
    }
    Build(maker.graph);

    EXPECT_EQ(Elements("Pipe",
                       "Material,Diameter,AllowThicknessCor,Thickness_nom,Weight_p,"
                       "Weight_i,Dcoat,JacketThickness,ZStart"),
              sections);
}

TEST(StartValues, TheCategoryFollowsTheDesignTemperatureAndPressure) {
    struct Case {
        double temperature, pressure;
        int category;
    };
    const Case cases[] = {{450, 0, 1},         {449.9, 10, 2}, {200, 80, 1}, {350, 0, 2},
                          {349.9, 0, 3},       {250, 0, 3},    {200, 16, 3}, {200, 15.9, 4},
                          {450 - 1e-13, 0, 1}, {249.9, 0, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(wl::startvalues::GetPipeCategory(c.temperature, c.pressure), c.category)
            << c.temperature << " " << c.pressure;
    EXPECT_EQ(wl::startvalues::GetCorrosionAllowance(133.0), 1.0);
    EXPECT_EQ(wl::startvalues::GetCorrosionAllowance(133.1), 3.0);
}

}  // namespace

// One pipe over many more cells than the others, listed first, and 300 short ones beside it:
// a support beside the long pipe splits it, one inside a short pipe splits that one, one at
// two short pipes' common end splits none; the ends keep the vertices' numbers.
TEST_F(StartModelBuilderTest, SupportsFindTheirPipeWhateverItsLengthAgainstTheOthers) {
    Plan({{0, 0, 3000, 0, 0}});
    GraphMaker maker;
    const std::size_t a0 = maker.Vertex({0, 0, 1});
    const std::size_t a1 = maker.Vertex({3000, 0, 1});
    tracing::CNetEdge& along = maker.Edge(a0, a1, Pipe(133, 5));
    std::vector<std::size_t> chain;
    for (int x = 0; x <= 300; ++x) chain.push_back(maker.Vertex({double(x), 10, 1}));
    for (std::size_t at = 0; at + 1 < chain.size(); ++at) {
        tracing::CNetEdge& edge = maker.Edge(chain[at], chain[at + 1], Pipe(57, 3.5));
        if (at == 7) {
            edge.AddDeviceOnNet(Support(kSliding, {7.5, 10, 1}));
            edge.AddDeviceOnNet(Support(kSliding, {8, 10, 1}));
        }
    }
    along.AddDeviceOnNet(Support(kSliding, {1500, 0.09, 1}));
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));

    const std::vector<wl::StartPipeRecord>& pipes = builder.GetPipes();
    ASSERT_EQ(pipes.size(), 303u);
    // Vertex nodes 1 to 303, then the supports 304 (the long pipe's), 305 and 306.
    EXPECT_EQ(pipes[0].startNode, 1);
    EXPECT_EQ(pipes[0].endNode, 304);
    EXPECT_NEAR(pipes[0].end.x, 1500.0, 1e-9);
    EXPECT_NEAR(pipes[0].end.y, 0.0, 1e-9);
    EXPECT_EQ(pipes[8].startNode, 10);
    EXPECT_EQ(pipes[8].endNode, 305);
    EXPECT_EQ(pipes[9].startNode, 11);
    EXPECT_EQ(pipes[9].endNode, 12);
    EXPECT_EQ(pipes[301].startNode, 304);
    EXPECT_EQ(pipes[301].endNode, 2);
    EXPECT_EQ(pipes[302].startNode, 305);
    EXPECT_EQ(pipes[302].endNode, 11);
    for (std::size_t at = 1; at <= 300; ++at) {
        if (at == 8) continue;
        EXPECT_EQ(pipes[at].startNode, static_cast<int>(at) + 2) << at;
        EXPECT_EQ(pipes[at].endNode, static_cast<int>(at) + 3) << at;
    }
}

// A square with both diagonals: more edges than vertices. Every edge gives a pipe between
// its vertices' nodes, and no end is left for a node of its own.
TEST_F(StartModelBuilderTest, EveryEdgeGivesAPipeWhereTheEdgesOutnumberTheVertices) {
    Plan({{0, 0, 10, 0, 0}, {10, 0, 10, 10, 0}, {10, 10, 0, 10, 0}, {0, 10, 0, 0, 0}});
    GraphMaker maker;
    const std::size_t corners[] = {maker.Vertex({0, 0, 1}), maker.Vertex({10, 0, 1}),
                                   maker.Vertex({10, 10, 1}), maker.Vertex({0, 10, 1})};
    const std::pair<std::size_t, std::size_t> sides[] = {{0, 1}, {1, 2}, {2, 3},
                                                         {3, 0}, {0, 2}, {1, 3}};
    for (const auto& [from, to] : sides) maker.Edge(corners[from], corners[to], Pipe(57, 3.5));
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));

    EXPECT_EQ(builder.GetNodes().size(), 4u);
    const std::vector<wl::StartPipeRecord>& pipes = builder.GetPipes();
    ASSERT_EQ(pipes.size(), std::size(sides));
    for (std::size_t at = 0; at < pipes.size(); ++at) {
        EXPECT_EQ(pipes[at].startNode, static_cast<int>(sides[at].first) + 1) << at;
        EXPECT_EQ(pipes[at].endNode, static_cast<int>(sides[at].second) + 1) << at;
    }
}

namespace {

struct PipeEnds {
    int startNode;
    int endNode;
    double startX;
    double endX;
    bool operator==(const PipeEnds&) const = default;
};

std::vector<PipeEnds> Ends(const std::vector<wl::StartPipeRecord>& pipes) {
    std::vector<PipeEnds> ends;
    for (const wl::StartPipeRecord& pipe : pipes)
        ends.push_back({pipe.startNode, pipe.endNode, pipe.start.x, pipe.end.x});
    return ends;
}

void PrintTo(const PipeEnds& ends, std::ostream* out) {
    *out << ends.startNode << "→" << ends.endNode << " (" << ends.startX << "–" << ends.endX << ")";
}

// Two pipes overlapping along one line, and supports on both: each support splits the first
// pipe in list order that holds it, whether a pipe gathered or a piece split off one, of the
// same pipe or another, earlier or later.
TEST_F(StartModelBuilderTest, ASupportSplitsTheFirstPipeInListOrderAmongThePiecesSplitOff) {
    Plan({{0, 0, 150, 0, 0}});
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1});
    const std::size_t v1 = maker.Vertex({100, 0, 1});
    const std::size_t v2 = maker.Vertex({50, 0, 1});
    const std::size_t v3 = maker.Vertex({150, 0, 1});
    maker.Edge(v0, v1, Pipe(133, 5)).AddDeviceOnNet(Support(kSliding, {20, 0, 1}));
    tracing::CNetEdge& second = maker.Edge(v2, v3, Pipe(133, 5));
    for (const double x : {120.0, 75.0, 90.0, 80.0, 95.0})
        second.AddDeviceOnNet(Support(kSliding, {x, x == 80.0 ? 0.05 : 0.0, 1}));
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));

    // Vertices 1 to 4, the supports 5 to 10 in their order.
    EXPECT_EQ(Ends(builder.GetPipes()), (std::vector<PipeEnds>{{1, 5, 0, 20},
                                                               {3, 7, 50, 75},
                                                               {5, 9, 20, 80},
                                                               {6, 4, 120, 150},
                                                               {7, 10, 75, 95},
                                                               {8, 2, 90, 100},
                                                               {9, 8, 80, 90},
                                                               {10, 6, 95, 120}}));
    EXPECT_NEAR(builder.GetNodes()[8].position.y, 0.0, 1e-12);
}

// Three pipes of three records, the first split twice (the second time on its piece), the last
// once: every piece writes the values of the pipe it was split off, not of the pipe before it.
TEST_F(StartModelBuilderTest, EachPieceWritesTheRecordsOfThePipeItWasSplitOff) {
    Plan({{0, 0, 300, 0, 0}});
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1});
    const std::size_t v1 = maker.Vertex({100, 0, 1});
    const std::size_t v2 = maker.Vertex({200, 0, 1});
    const std::size_t v3 = maker.Vertex({300, 0, 1});
    tracing::CNetEdge& first = maker.Edge(v0, v1, Pipe(108, 4));
    first.AddDeviceOnNet(Support(kSliding, {20, 0, 1}));
    first.AddDeviceOnNet(Support(kFixed, {40, 0, 1}));
    maker.Edge(v1, v2, Pipe(133, 5, L"ГОСТ 8732"));
    maker.Edge(v2, v3, Pipe(159, 6)).AddDeviceOnNet(Support(kSliding, {250, 0, 1}));
    Build(maker.graph);

    // Vertices 1 to 4, the supports 5 to 7.
    EXPECT_EQ(Elements("Pipe", "SNode,ENode,Material,Diameter,Thickness_nom"),
              "1 5 Ст20 108 4\n"
              "2 3  133 5\n"
              "3 7 Ст20 159 6\n"
              "5 6 Ст20 108 4\n"
              "6 2 Ст20 108 4\n"
              "7 4 Ст20 159 6\n");
}

// The pieces read their edge's pipe and cover where they lie in the graph, which the builder
// borrows, and none keeps a copy.
TEST_F(StartModelBuilderTest, EveryPieceReadsTheRecordsOfItsEdgeInTheGraph) {
    Plan({{0, 0, 200, 0, 0}});
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({0, 0, 1});
    const std::size_t v1 = maker.Vertex({100, 0, 1});
    const std::size_t v2 = maker.Vertex({200, 0, 1});
    tracing::CNetEdge& first = maker.Edge(v0, v1, Pipe(108, 4));
    first.AddDeviceOnNet(Support(kSliding, {20, 0, 1}));
    first.AddDeviceOnNet(Support(kSliding, {40, 0, 1}));
    const tracing::CNetEdge& second = maker.Edge(v1, v2, Pipe(133, 5));
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));

    // The pipes gathered first, then the two pieces split off the first.
    const std::vector<wl::StartPipeRecord>& pipes = builder.GetPipes();
    ASSERT_EQ(pipes.size(), 4u);
    for (const std::size_t at : {0u, 2u, 3u}) {
        EXPECT_EQ(&pipes[at].Pipe(), &first.GetPipeInfo()) << at;
        EXPECT_EQ(&pipes[at].Cover(), &first.GetCoverInfo()) << at;
    }
    EXPECT_EQ(&pipes[1].Pipe(), &second.GetPipeInfo());
    EXPECT_EQ(&pipes[1].Cover(), &second.GetCoverInfo());
}

// A node takes a pipe's end within 0.01 and a support splits a pipe within 0.1 beside it, and
// no further, near the origin as far out in the plan.
class StartTolerances : public StartModelBuilderTest, public testing::WithParamInterface<double> {};

TEST_P(StartTolerances, EndsAndSupportsMeetTheirPipeWithinTheirTolerance) {
    // At the origin the pipe lies just under the border of the index's cells at y = 0, and the
    // support beside it over the border.
    const double x = GetParam();
    const double y = -0.05 - GetParam() / 2.0;
    Plan({{x, y, x + 100, y, 0}});
    GraphMaker maker;
    const std::size_t v0 = maker.Vertex({x, y, 1});
    const std::size_t v1 = maker.Vertex({x + 100, y, 1});
    tracing::CNetEdge& edge = maker.Edge(v0, v1, Pipe(133, 5));
    edge.SetStartPoint({x + 0.0099, y, 1});
    edge.SetEndPoint({x + 100, y, 1.0101});
    edge.AddDeviceOnNet(Support(kSliding, {x + 30, y + 0.0999, 1}));
    edge.AddDeviceOnNet(Support(kSliding, {x + 60, y - 0.1001, 1}));
    wl::CStartModelBuilder builder(L"Т1", model);
    ASSERT_TRUE(builder.Build(maker.graph, startModel));

    // The vertices 1 and 2, the supports 3 and 4, the free end 5.
    const std::vector<wl::StartPipeRecord>& pipes = builder.GetPipes();
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_EQ(pipes[0].startNode, 1);
    EXPECT_EQ(pipes[0].endNode, 3);
    EXPECT_EQ(pipes[1].startNode, 3);
    EXPECT_EQ(pipes[1].endNode, 5);
    EXPECT_DOUBLE_EQ(builder.GetNodes()[2].position.y, y);
    EXPECT_DOUBLE_EQ(builder.GetNodes()[3].position.y, y - 0.1001);
}

INSTANTIATE_TEST_SUITE_P(Offsets, StartTolerances, testing::Values(0.0, 123456.75, -2.5e6));

}  // namespace

namespace {

// A network of every kind the build writes: the net's design data, runs of pipes of two
// records, one covered, over a buried trace and a channel; bends, a tee, a reducer and a cap at
// the vertices; sliding supports in runs of one force and another, fixed ones named from the
// plan, one over a pipe's end, and pipes off the traces whose ends get nodes of their own. The
// file written is the one kept in the test data, byte for byte.
TEST_F(StartModelBuilderTest, ANetworkOfEveryKindWritesTheFileKeptForIt) {
    wl::BaseModel::BaseModelConfig config;
    config.m_AgentPropTemplates.Add({L"Вода", {{0, 1000, 4.2, 0.0018}, {200, 900, 4.2, 0.0003}}});
    config.m_NetTemplates.Add(wl::BaseModel::CNetTemplate(L"Т1", L"подача", L"Вода", 130, 1.2, {}));
    wl::BaseModel::CBaseModel base(config);
    ASSERT_GE(base.AddNet(L"Т1"), 0);
    host.baseModel = &base;
    host.inProject = true;
    host.projectTitle = L"Квартал 7";

    std::vector<exportstest::Trace> traces;
    for (int at = 0; at < 12; ++at)
        traces.push_back(
            {at * 10.0, (at % 2) * 5.0, (at + 1) * 10.0, ((at + 1) % 2) * 5.0, at < 6 ? 0 : 2});
    wl::CPlanModel& plan = Plan(traces);
    draft->SetScale(500);
    plan.GetCharPoints().push_back(Named<wl::CharPointInfo>({0, 0}, L"УТ-7"));
    plan.GetFixedSupports().push_back(Named<wl::FixedSupportInfo>({45, 2.5}, L"НО-3"));
    const wl::CTraceGraph& graph = *plan.GetTraceGraph();

    tracing::CoverInfo cover;
    ASSERT_TRUE(cover.SetInfoMap(
        {{L"ГОСТ", L"ТУ 5768"}, {L"ТолщинаИзоляции", L"40"}, {L"ШиринаПрямоугольника", L"3.2"}}));
    GraphMaker maker;
    std::vector<std::size_t> vertices;
    for (int at = 0; at <= 12; ++at) {
        const AcGePoint3d position{at * 10.0, (at % 2) * 5.0, 1.0 + at * 0.125};
        vertices.push_back(maker.Vertex(position, graph.FindVertex({position.x, position.y})));
    }
    const ParamMap bend = {{L"ГОСТ", L"ГОСТ 17375"},
                           {L"РадиусПоворота", L"200.7"},
                           {L"Толщина", L"5.6"},
                           {L"НаружныйД", L"133"},
                           {L"Масса", L"4.5"}};
    for (const int at : {1, 2, 3, 5, 7, 8, 9})
        maker.AddPointDevice(vertices[at], PointDevice(kBend, {}, bend));
    maker.AddPointDevice(vertices[4], PointDevice(tracing::TeeInfo::s_DevName, {},
                                                  {{L"Масса", L"7.5"}, {L"Толщина", L"6"}}));
    maker.AddPointDevice(
        vertices[6],
        PointDevice(
            tracing::AdapterInfo::s_DevName, {},
            {{L"Толщина", L"5"}, {L"Длинна", L"120"}, {L"Толщина1", L"4"}, {L"Масса", L"2.5"}}));
    maker.AddPointDevice(vertices[12], PointDevice(tracing::CupInfo::s_DevName, {}, {}));
    for (std::size_t at = 0; at + 1 < vertices.size(); ++at) {
        const AcGePoint3d& a = maker.graph.GetVertexMap().at(vertices[at]).GetPos();
        const AcGePoint3d& b = maker.graph.GetVertexMap().at(vertices[at + 1]).GetPos();
        tracing::CNetEdge& edge =
            maker.Edge(vertices[at], vertices[at + 1], at < 6 ? Pipe(133, 5) : Pipe(108, 4),
                       graph.FindEdge({(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}));
        if (at == 3 || at == 4) edge.SetCoverInfo(cover);
        const AcGePoint3d middle = a + (b - a) / 2.0;
        if (at == 4) {
            edge.AddDeviceOnNet(Support(kFixed, middle, L"3"));
        } else {
            edge.AddDeviceOnNet(Support(kSliding, middle, at % 3 == 0 ? L"3" : L"2"));
            edge.AddDeviceOnNet(Support(kSliding, a + (b - a) / 4.0));
        }
    }
    maker.graph.GetEdgesMap4M().at(0).AddDeviceOnNet(Support(kFixed, {0, 0, 1.054}, L"1"));
    const std::size_t off = maker.Vertex({0, 40, 1});
    maker.Edge(off, maker.Vertex({30, 40, 1}), Pipe(57, 3.5, L"ГОСТ 8732"))
        .SetEndPoint({25, 40, 1});
    Build(maker.graph);

    const std::string written = kest::testing::ReadBytes(folder / "model.ini");
    const std::string kept = kest::testing::ReadBytes(kest::testing::DataFile("network-4.65.ini"));
    if (written == kept) return;
    // Left where it can be compared with the kept one.
    const std::filesystem::path left = std::filesystem::temp_directory_path() / "network-4.65.ini";
    kest::testing::WriteBytes(left, written);
    const auto [at, _] = std::mismatch(written.begin(), written.end(), kept.begin(), kept.end());
    ADD_FAILURE() << "the file written, left as " << left << ", differs from byte "
                  << at - written.begin();
}

}  // namespace
