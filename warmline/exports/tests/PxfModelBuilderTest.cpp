#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "converters/pxf/Model.h"
#include "converters/pxf/Serializer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/LineSeg3d.h"
#include "platform/testing/RunProgram.h"
#include "warmline/exports/pxf/LeftOutBends.h"
#include "warmline/exports/pxf/PointTests.h"
#include "warmline/exports/pxf/PxfModelBuilder.h"
#include "warmline/exports/tests/StartFixture.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/tracing/TracingModel.h"

namespace {

using exportstest::GraphMaker;
using exportstest::Pipe;
using exportstest::PointDevice;
using exportstest::Support;

class PxfModelBuilderTest : public exportstest::PlanDrawing {
protected:
    PxfModelBuilderTest() {
        Plan({});
        draft->SetScale(500);
    }

    void Build() {
        wl::CPxfModelBuilder builder;
        ASSERT_TRUE(builder.Build(tracingModel, pxfModel));
        ASSERT_TRUE(pxf::WriteToPXF(platform::Utf8ToWide(File().string()), pxfModel));
        const kest::testing::ProgramResult valid =
            kest::testing::RunProgram({"/usr/bin/python3", KEST_VALIDATE_PXF, File().string()});
        EXPECT_EQ(valid.exitCode, 0) << valid.errors;
    }

    std::string Records(const char* kind, const char* codes) const {
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram({"/usr/bin/python3", KEST_EXPORTS_TESTS "/pxf_records.py",
                                       File().string(), kind, codes});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    std::filesystem::path File() const { return folder / "model.pxf"; }

    wl::CTracingModel tracingModel;
    pxf::CPXFModel pxfModel;
};

ParamMap BendParams(const wchar_t* angle) {
    return {{L"ГОСТ", L"ГОСТ 17375"},
            {L"Толщина", L"4"},
            {L"УсловныйД", L"100"},
            {L"РадиусПоворота", L"150"},
            {L"Угол", angle}};
}

// Two networks, Б drawn first: every record of А comes first. In А two pipes meet at a bend of
// 1°, with a sliding support inside the first pipe and a fixed one on its start; a second bend
// of 0.5° is dropped. In Б one pipe with two supports and a casing on it.
TEST_F(PxfModelBuilderTest, RecordsShareTheNumbersOfTheirJointsAndPipesSplitAtSupports) {
    host.inProject = true;
    host.projectTitle = L"Квартал 5";
    const wltest::ScopedOption<CString> version{L"exp-opt", L"pxf-exp-ver", L"3.1"};
    {
        GraphMaker b;
        const std::size_t start = b.Vertex({0, 100, 0});
        tracing::CNetEdge& pipe = b.Edge(start, b.Vertex({30, 100, 0}), Pipe(57, 3));
        pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {20, 100, 0}));
        pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {10, 100, 0}));
        tracing::DeviceOnNet casing;
        casing.CreateCase({{L"ГОСТ", L"ГОСТ 10704"}}, {15, 100, 0}, {12, 100, 0}, {18, 100, 0}, 6);
        pipe.AddDeviceOnNet(casing);
        tracingModel.GetGraphs().emplace(L"Б", std::move(b.graph));
    }
    {
        GraphMaker a;
        const std::size_t v0 = a.Vertex({10, 20, 1.5});
        const std::size_t v1 = a.Vertex({20, 20, 1.5});
        const std::size_t v2 = a.Vertex({20, 30, 1.5});
        const std::size_t v3 = a.Vertex({30, 30, 1.5});
        tracing::PointDevice bend =
            PointDevice(tracing::BranchInfo::s_DevName, {19, 20, 1.5}, BendParams(L"1"));
        bend.points = {{L"D2", {20, 21, 1.5}}, {L"D1", {20, 20, 1.5}}};
        a.AddPointDevice(v1, bend);
        a.AddPointDevice(
            v2, PointDevice(tracing::BranchInfo::s_DevName, {20, 30, 1.5}, BendParams(L"0,5")));
        tracing::CNetEdge& first = a.Edge(v0, v1, Pipe(108, 4));
        first.SetPipeEnd({19, 20, 1.5});
        first.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {15, 20, 1.5}));
        first.AddDeviceOnNet(Support(tracing::FixedSupportInfo::s_DevName, {10, 20, 1.5}));
        a.Edge(v1, v2, Pipe(108, 4)).SetPipeStart({20, 21, 1.5});
        a.Edge(v2, v3, Pipe(108, 4));
        tracingModel.GetGraphs().emplace(L"А", std::move(a.graph));
    }
    Build();

    EXPECT_EQ(Records("DESCRIPTION", "1000,1004,1024"), "Квартал 5 Квартал 5 3.1\n");
    // Joints: the bend's ends (19, 20) and (20, 21) are 1 and 3, (20, 30) 2, as the pairs
    // come; then 4 the first pipe's start, 5 the last pipe's end, 6 the bend's corner, 7 and 8
    // Б's pipe. The devices on the net skip 9. The casing, a pipe of one point, makes no
    // record, and the fixed support on the first pipe's start does not split it: it stands on
    // the start's node.
    EXPECT_EQ(Records("AT_PIPE", "3000,3007,3020,3027,3002,2049,2050"),
              "5000,10000,1500 4 7500,10000,1500 10 100 4 ГОСТ 10704\n"
              "10000,10500,1500 3 10000,15000,1500 2 100 4 ГОСТ 10704\n"
              "10000,15000,1500 2 15000,15000,1500 5 100 4 ГОСТ 10704\n"
              "0,50000,0 7 5000,50000,0 13 49 3 ГОСТ 10704\n"
              "7500,10000,1500 10 9500,10000,1500 1 100 4 ГОСТ 10704\n"
              "10000,50000,0 12 15000,50000,0 8 49 3 ГОСТ 10704\n"
              "5000,50000,0 13 10000,50000,0 12 49 3 ГОСТ 10704\n");
    EXPECT_EQ(Records("AT_ELBOW", "3000,3007,3040,3020,3027,3002,2049"),
              "9500,10000,1500 1 10000,10000,1500 10000,10500,1500 3 100 4\n");
    EXPECT_EQ(Records("AT_SUPPORT", "2100,3000,3007"),
              "AT_SUPPORT_ANGLEGUIDE 7500,10000,1500 10\n"
              "AT_SUPPORT_BASE 5000,10000,1500 4\n"
              "AT_SUPPORT_ANGLEGUIDE 10000,50000,0 12\n"
              "AT_SUPPORT_ANGLEGUIDE 5000,50000,0 13\n");
    ASSERT_EQ(pxfModel.GetBendVec().size(), 1u);
    EXPECT_EQ(pxfModel.GetBendVec().front().GetRadius(), 150.0);
    EXPECT_EQ(pxfModel.GetBendVec().front().GetAngle(), 1.0);
    EXPECT_EQ(pxfModel.GetPipeVec().back().GetMarking(), L"Б");
    EXPECT_EQ(pxfModel.GetPipeVec().front().GetMarking(), L"А");
}

// A node unit, placed where the branches' slopes differ too much for a tee, has no run of its
// own, and the tracing takes its ends in the order of the edges and its size from the largest
// pipe; written as a tee, its run is the two ends in line, whichever end it was placed with as
// its branch, and each takes the size of its pipe: here a run of 100 and a branch of 49.
struct NodeUnitPlacement {
    AcGePoint3d position;
    AcGePoint3d branch;
    AcGePoint3d last;
};

void PrintTo(const NodeUnitPlacement& placement, std::ostream* out) {
    const auto point = [out](const AcGePoint3d& at) { *out << "(" << at.x << ", " << at.y << ")"; };
    *out << "placed at ";
    point(placement.position);
    *out << ", branch ";
    point(placement.branch);
    *out << ", last ";
    point(placement.last);
}

class NodeUnits : public PxfModelBuilderTest,
                  public testing::WithParamInterface<NodeUnitPlacement> {};

const AcGePoint3d kWest{19, 20, 0};
const AcGePoint3d kEast{21, 20, 0};
const AcGePoint3d kNorth{20, 21, 0};

TEST_P(NodeUnits, ANodeUnitIsWrittenAsATeeOfItsPipesWithItsRunInLine) {
    GraphMaker net;
    const std::size_t centre = net.Vertex({20, 20, 0});
    tracing::PointDevice unit =
        PointDevice(tracing::PolyConnectDevice::s_DevName, GetParam().position,
                    {{L"ГОСТ", L"ГОСТ 17376"}, {L"УсловныйД", L"100"}, {L"УсловныйД1", L"100"}});
    unit.points = {{L"D1", {20, 20, 0}}, {L"D2", GetParam().branch}, {L"D3", GetParam().last}};
    net.AddPointDevice(centre, unit);
    net.Edge(net.Vertex({10, 20, 0}), centre, Pipe(108, 4)).SetPipeEnd(kWest);
    net.Edge(centre, net.Vertex({30, 20, 0}), Pipe(108, 4)).SetPipeStart(kEast);
    net.Edge(centre, net.Vertex({20, 30, 0}), Pipe(57, 3)).SetPipeStart(kNorth);
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_TEE", "3000,3020,3040,3060,3002,3042"),
              "9500,10000,0 10500,10000,0 10000,10500,0 10000,10000,0 100 49\n");
}

INSTANTIATE_TEST_SUITE_P(Placements, NodeUnits,
                         testing::Values(NodeUnitPlacement{kWest, kNorth, kEast},
                                         NodeUnitPlacement{kNorth, kWest, kEast},
                                         NodeUnitPlacement{kWest, kEast, kNorth}));

// Four bends on one run: one the drawing's catalogue knows, whose angle it gives; one it does
// not know, whose own parameters name no angle; one of 0.5° and one of "45 град" it does not
// know either. The first and the last are written, the third is dropped as a straight joint,
// and the second, lost, is named.
TEST_F(PxfModelBuilderTest, ABendWhoseAngleCannotBeReadIsLeftOutAndNamed) {
    const ParamMap noAngle{{L"ГОСТ", L"ГОСТ 17375"}, {L"УсловныйД", L"100"}};
    host.drawingDevices[L"Отвод;ГОСТ 17375;100"] = BendParams(L"90");
    GraphMaker net;
    const AcGePoint3d corners[] = {{0, 0, 0},   {10, 0, 0},  {10, 10, 0},
                                   {20, 10, 0}, {20, 20, 0}, {30, 20, 0}};
    std::vector<std::size_t> vertices;
    for (const AcGePoint3d& corner : corners) vertices.push_back(net.Vertex(corner));
    for (std::size_t at = 1; at < vertices.size(); ++at)
        net.Edge(vertices[at - 1], vertices[at], Pipe(108, 4));
    const struct {
        std::size_t vertex;
        const wchar_t* key;
        ParamMap params;
    } bends[] = {{1, L"Отвод;ГОСТ 17375;100", noAngle},
                 {2, L"Отвод;ГОСТ 17375;?", noAngle},
                 {3, L"Отвод;ГОСТ 17375;?", BendParams(L"0,5")},
                 {4, L"Отвод;ГОСТ 17375;?", BendParams(L"45 град")}};
    for (const auto& bend : bends) {
        tracing::PointDevice device =
            PointDevice(tracing::BranchInfo::s_DevName, corners[bend.vertex], bend.params);
        device.key = bend.key;
        device.points = {{L"D1", corners[bend.vertex]}, {L"D2", corners[bend.vertex]}};
        net.AddPointDevice(bend.vertex, device);
    }
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));

    wl::CPxfModelBuilder builder;
    ASSERT_TRUE(builder.Build(tracingModel, pxfModel));
    ASSERT_EQ(pxfModel.GetBendVec().size(), 2u);
    EXPECT_EQ(pxfModel.GetBendVec().front().GetAngle(), 90.0);
    EXPECT_EQ(pxfModel.GetBendVec().front().GetEndpoint1_X(), 5000.0);
    EXPECT_EQ(pxfModel.GetBendVec().back().GetAngle(), 45.0);
    ASSERT_EQ(builder.GetLeftOutBends().size(), 1u);
    EXPECT_EQ(builder.GetLeftOutBends().front().networkName, L"Т1");
    EXPECT_TRUE(builder.GetLeftOutBends().front().position.isEqualTo({10, 10, 0}));

    platform::ed::clearCommandLine();
    wl::PrintLeftOutBends(builder.GetLeftOutBends());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nОтвод сети Т1 в точке (10.00, 10.00) пропущен: не удалось определить его угол!");
}

// Plan positions are drawing units, a sheet millimetre each, and marks are metres: both reach
// the file in millimetres on the ground, whatever the plan's scale.
class PxfHeights : public PxfModelBuilderTest, public testing::WithParamInterface<int> {};

TEST_P(PxfHeights, APipesEndsAreInMillimetresAcrossAndUp) {
    draft->SetScale(GetParam());
    GraphMaker net;
    net.Edge(net.Vertex({10, 20, 102.6}), net.Vertex({40, 20, 103.1}), Pipe(159, 4.5));
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    const std::string x1 = std::to_string(10 * GetParam());
    const std::string x2 = std::to_string(40 * GetParam());
    const std::string y = std::to_string(20 * GetParam());
    EXPECT_EQ(Records("AT_PIPE", "3000,3020"),
              x1 + "," + y + ",102600 " + x2 + "," + y + ",103100\n");
}

INSTANTIATE_TEST_SUITE_P(Scales, PxfHeights, testing::Values(500, 1000, 2000));

// A support beside its pipe in height, as a fitting's move of the pipe's end leaves it, stands
// on the pipe at its plan position and splits it there; one beside the pipe's end stands on the
// end's node. Both were records on nodes of their own, on no pipe.
TEST_F(PxfModelBuilderTest, ASupportBesideItsPipeInHeightStandsOnThePipeUnderIt) {
    GraphMaker net;
    tracing::CNetEdge& pipe =
        net.Edge(net.Vertex({0, 0, 100}), net.Vertex({10, 0, 101}), Pipe(57, 3));
    pipe.AddDeviceOnNet(Support(tracing::FixedSupportInfo::s_DevName, {5, 0, 100.5014}));
    pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {10, 0, 101.0008}));
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_PIPE", "3000,3007,3020,3027"),
              "0,0,100000 1 2500,0,100500 4\n2500,0,100500 4 5000,0,101000 2\n");
    EXPECT_EQ(Records("AT_SUPPORT", "3000,3007"), "2500,0,100500 4\n5000,0,101000 2\n");
}

// A support a hair short of its pipe's end, as one placed at a compensator's first bend is,
// stands on the end's node: a split there made a piece of no length, written as a pipe.
TEST_F(PxfModelBuilderTest, ASupportAHairShortOfItsPipesEndStandsOnTheEnd) {
    GraphMaker net;
    tracing::CNetEdge& pipe =
        net.Edge(net.Vertex({0, 0, 100}), net.Vertex({10, 0, 101}), Pipe(57, 3));
    pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {10 - 1e-6, 0, 101 - 1e-7}));
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_PIPE", "3000,3007,3020,3027"), "0,0,100000 1 5000,0,101000 2\n");
    EXPECT_EQ(Records("AT_SUPPORT", "3000,3007"), "5000,0,101000 2\n");
}

// A support inside a tee's body in plan, as one drawn by hand by a branch, where the tee took the
// pipes' ends back from it, stands on the end of the tee's leg it lies on: it kept a node of its
// own, on no element.
TEST_F(PxfModelBuilderTest, ASupportInsideATeeStandsOnTheEndOfItsLeg) {
    GraphMaker net;
    const std::size_t centre = net.Vertex({10, 0, 0});
    tracing::PointDevice tee = PointDevice(tracing::TeeInfo::s_DevName, {9, 0, 0},
                                           {{L"УсловныйД", L"50"}, {L"УсловныйД1", L"50"}});
    tee.points = {{L"D1", {10, 0, 0}}, {L"D2", {10, 1, 0}}, {L"D3", {11, 0, 0}}};
    net.AddPointDevice(centre, tee);
    net.Edge(net.Vertex({0, 0, 0}), centre, Pipe(57, 3)).SetPipeEnd({9, 0, 0});
    tracing::CNetEdge& east = net.Edge(centre, net.Vertex({20, 0, 0}), Pipe(57, 3));
    east.SetPipeStart({11, 0, 0});
    east.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {10.5, 0, 0}));
    net.Edge(centre, net.Vertex({10, 10, 0}), Pipe(57, 3)).SetPipeStart({10, 1, 0});
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_PIPE", "3000,3007"), "0,0,0 4\n5500,0,0 2\n5000,500,0 3\n");
    EXPECT_EQ(Records("AT_SUPPORT", "3000,3007"), "5500,0,0 2\n");
}

// Where the pipe's size changes at a turn the node has a bend and a reducer, and the pipes meet
// only through both: each is written, the reducer from the larger pipe's end to the bend's.
TEST_F(PxfModelBuilderTest, ATurnWithAReducerWritesBothFittings) {
    GraphMaker net;
    const std::size_t corner = net.Vertex({10, 0, 0});
    net.Edge(net.Vertex({0, 0, 0}), corner, Pipe(108, 4)).SetPipeEnd({8, 0, 0});
    net.Edge(corner, net.Vertex({10, 10, 0}), Pipe(57, 3)).SetPipeStart({10, 1, 0});
    tracing::PointDevice bend =
        PointDevice(tracing::BranchInfo::s_DevName, {9, 0, 0}, BendParams(L"90"));
    bend.points = {{L"D1", {10, 0, 0}}, {L"D2", {10, 1, 0}}};
    net.AddPointDevice(corner, bend);
    tracing::PointDevice reducer = PointDevice(tracing::AdapterInfo::s_DevName, {8, 0, 0},
                                               {{L"УсловныйД", L"100"}, {L"УсловныйД1", L"50"}});
    reducer.points = {{L"D1", {8.5, 0, 0}}, {L"D2", {9, 0, 0}}};
    net.AddPointDevice(corner, reducer);
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_PIPE", "3000,3007,3020,3027"),
              "0,0,0 4 4000,0,0 1\n5000,500,0 2 5000,5000,0 5\n");
    EXPECT_EQ(Records("AT_REDUCER", "3000,3007,3020,3027"), "4000,0,0 1 4500,0,0 3\n");
    EXPECT_EQ(Records("AT_ELBOW", "3000,3007,3020,3027"), "4500,0,0 3 5000,500,0 2\n");
}

// A support where a run turns stands on the bend's first end, the pipe's end: one left on the
// bend's corner as the bend took the pipes' ends back from it, and one on the bend just past the
// pipe's end, whose foot on the pipe, clamped to the end, split a piece of no length off it.
struct BendSupportPlace {
    const char* name;
    AcGePoint3d at;
};

void PrintTo(const BendSupportPlace& place, std::ostream* out) { *out << place.name; }

class BendSupports : public PxfModelBuilderTest,
                     public testing::WithParamInterface<BendSupportPlace> {};

TEST_P(BendSupports, ASupportOnABendStandsOnItsFirstEnd) {
    GraphMaker net;
    const std::size_t corner = net.Vertex({10, 0, 0});
    tracing::CNetEdge& first = net.Edge(net.Vertex({0, 0, 0}), corner, Pipe(57, 3));
    first.SetPipeEnd({9, 0, 0});
    first.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, GetParam().at));
    net.Edge(corner, net.Vertex({10, 10, 0}), Pipe(57, 3)).SetPipeStart({10, 1, 0});
    tracing::PointDevice bend =
        PointDevice(tracing::BranchInfo::s_DevName, {9, 0, 0}, BendParams(L"90"));
    bend.points = {{L"D1", {10, 0, 0}}, {L"D2", {10, 1, 0}}};
    net.AddPointDevice(corner, bend);
    tracingModel.GetGraphs().emplace(L"Т1", std::move(net.graph));
    Build();
    EXPECT_EQ(Records("AT_PIPE", "3000,3007,3020,3027"),
              "0,0,0 3 4500,0,0 1\n5000,500,0 2 5000,5000,0 4\n");
    EXPECT_EQ(Records("AT_ELBOW", "3000,3007"), "4500,0,0 1\n");
    EXPECT_EQ(Records("AT_SUPPORT", "3000,3007"), "4500,0,0 1\n");
}

INSTANTIATE_TEST_SUITE_P(Places, BendSupports,
                         testing::Values(BendSupportPlace{"OnTheCorner", {10, 0, 0}},
                                         BendSupportPlace{"PastThePipesEnd", {9.05, 0, 0}}),
                         [](const auto& place) { return std::string(place.param.name); });

// Seeded networks on a coarse lattice, so that many ends, joints and supports meet: every
// node at one point ends with that point's one number, and every support lies on the two
// pieces it split, on the end of the pipe it stands at, or on none when it lies off the pipes.
TEST_F(PxfModelBuilderTest, NodesAtOnePointShareOneNumberAndOnlyThey) {
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> lattice(0, 6);
    for (int network = 0; network < 3; ++network) {
        GraphMaker maker;
        for (int edge = 0; edge < 40; ++edge) {
            const std::size_t a =
                maker.Vertex({double(lattice(random)), double(lattice(random)), 0});
            const std::size_t b =
                maker.Vertex({double(lattice(random)), double(lattice(random)), 0});
            tracing::CNetEdge& pipe = maker.Edge(a, b, Pipe(57, 3));
            const AcGePoint3d& from = pipe.GetPipeStart();
            const AcGePoint3d& to = pipe.GetPipeEnd();
            const double t = lattice(random) / 6.0;
            pipe.AddDeviceOnNet(
                Support(tracing::SupportInfo::s_DevName,
                        {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}));
        }
        tracingModel.GetGraphs().emplace(CString(std::to_wstring(network)), std::move(maker.graph));
    }
    wl::CPxfModelBuilder builder;
    ASSERT_TRUE(builder.Build(tracingModel, pxfModel));

    std::map<std::pair<double, double>, int> numbers;
    std::map<int, std::pair<double, double>> points;
    for (const wl::PxfElement& element : builder.GetElements()) {
        // The devices on the net have numbers of their own, shared only with their pieces.
        if (*element.kindName != tracing::PipeInfo::s_DevName) continue;
        for (const wl::PxfNode& node : builder.GetNodes(element)) {
            const std::pair<double, double> at{node.nodePoint.x, node.nodePoint.y};
            const bool own =
                std::any_of(builder.GetElements().begin(), builder.GetElements().end(),
                            [&](const wl::PxfElement& e) {
                                return *e.kindName != tracing::PipeInfo::s_DevName &&
                                       builder.GetNodes(e).front().nodeNumber == node.nodeNumber;
                            });
            if (own) continue;
            EXPECT_EQ(numbers.emplace(at, node.nodeNumber).first->second, node.nodeNumber);
            EXPECT_EQ(points.emplace(node.nodeNumber, at).first->second, at);
        }
    }
    EXPECT_GT(numbers.size(), 20u);
    EXPECT_GT(builder.GetElements().size(), 240u);
}

// The rule itself, pair by pair: every node against every node of the other elements, then
// each support against the pipes from the list's start.
struct RuleElement {
    bool support = false;
    std::vector<wl::PxfNode> nodes;
};

std::vector<RuleElement> EveryPairCompared(const wl::CTracingModel& tracing) {
    std::vector<RuleElement> list;
    for (const auto& [name, graph] : tracing.GetGraphs())
        for (const auto& [index, edge] : graph.GetEdgeMap())
            list.push_back({false, {{edge.GetPipeStart()}, {edge.GetPipeEnd()}}});
    int next = 1;
    for (RuleElement& a : list)
        for (RuleElement& b : list) {
            if (&a == &b) continue;
            for (wl::PxfNode& own : a.nodes)
                for (wl::PxfNode& theirs : b.nodes) {
                    if (!own.nodePoint.isEqualTo(theirs.nodePoint)) continue;
                    if (theirs.nodeNumber != 0)
                        own.nodeNumber = theirs.nodeNumber;
                    else
                        own.nodeNumber = theirs.nodeNumber = next++;
                }
        }
    for (RuleElement& element : list)
        for (wl::PxfNode& node : element.nodes)
            if (node.nodeNumber == 0) node.nodeNumber = next++;
    for (const auto& [name, graph] : tracing.GetGraphs())
        for (const auto& [index, edge] : graph.GetEdgeMap())
            for (const tracing::DeviceOnNet& device : edge.GetDevicesOnNet())
                list.push_back({true, {{device.pos, ++next}}});
    const auto split = [&list](std::size_t p, const wl::PxfNode& support) {
        const wl::PxfNode last = list[p].nodes[1];
        list[p].nodes[1] = support;
        list.push_back({false, {support, last}});
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].support) continue;
        wl::PxfNode& support = list[i].nodes.front();
        bool held = false;
        for (std::size_t p = 0; p < list.size() && !held; ++p) {
            if (list[p].support) continue;
            const AcGePoint3d from = list[p].nodes[0].nodePoint;
            const AcGePoint3d to = list[p].nodes[1].nodePoint;
            if (!AcGeLineSeg3d(from, to).isOn(support.nodePoint) ||
                support.nodePoint.distanceTo(from) <= wl::kAtEnd ||
                support.nodePoint.distanceTo(to) <= wl::kAtEnd)
                continue;
            split(p, support);
            held = true;
        }
        // Off every pipe in space: inside the first pipe under it in plan, else on the end
        // at its foot there nearest in height.
        std::optional<wl::PxfNode> under;
        for (std::size_t p = 0; p < list.size() && !held; ++p) {
            if (list[p].support) continue;
            const AcGePoint3d from = list[p].nodes[0].nodePoint;
            const AcGePoint3d to = list[p].nodes[1].nodePoint;
            const AcGePoint3d at = support.nodePoint;
            if (!wl::OnPlanSegment(from, to, at, wl::kOnPipe)) continue;
            bool atEnd = false;
            const AcGePoint3d foot = wl::PointInPlanOn(from, to, at);
            for (const wl::PxfNode& end : list[p].nodes) {
                if (wl::FartherThan(end.nodePoint.x - foot.x, end.nodePoint.y - foot.y, wl::kAtEnd))
                    continue;
                atEnd = true;
                if (!under ||
                    std::fabs(end.nodePoint.z - at.z) < std::fabs(under->nodePoint.z - at.z))
                    under = end;
            }
            if (atEnd) continue;
            support.nodePoint = wl::PointInPlanOn(from, to, at);
            under.reset();
            split(p, support);
            held = true;
        }
        if (!held && under) support = *under;
    }
    return list;
}

// Expects the builder's elements to be the rule's, number for number and point for point;
// the count of pieces split off.
std::size_t ExpectEveryPairCompared(const wl::CPxfModelBuilder& builder,
                                    const wl::CTracingModel& tracing) {
    const std::vector<RuleElement> rule = EveryPairCompared(tracing);
    EXPECT_EQ(builder.GetElements().size(), rule.size());
    std::size_t pieces = 0;
    for (std::size_t at = 0; at < std::min(rule.size(), builder.GetElements().size()); ++at) {
        const wl::PxfElement& element = builder.GetElements()[at];
        EXPECT_EQ(*element.kindName != tracing::PipeInfo::s_DevName, rule[at].support) << at;
        const std::span<const wl::PxfNode> nodes = builder.GetNodes(element);
        EXPECT_EQ(nodes.size(), rule[at].nodes.size()) << at;
        for (std::size_t n = 0; n < std::min(nodes.size(), rule[at].nodes.size()); ++n) {
            EXPECT_EQ(nodes[n].nodeNumber, rule[at].nodes[n].nodeNumber) << at << " " << n;
            const AcGePoint3d& got = nodes[n].nodePoint;
            const AcGePoint3d& want = rule[at].nodes[n].nodePoint;
            EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z) << at << " " << n;
        }
        if (at > 0 && rule[at - 1].support && !rule[at].support) pieces = rule.size() - at;
    }
    return pieces;
}

// Ends and supports crowded round the merge's cell borders and the pipes, each off its place by
// a share of the tolerance on either side of it and of twice it: the builder numbers and
// splits as comparing every pair does.
TEST_F(PxfModelBuilderTest, NodesAndPiecesNearTheToleranceAreThoseOfEveryPairCompared) {
    const double tol = AcGeContext::gTol.equalPoint();
    // The node cells' side and some round places, far and near.
    const double side = std::max(tol * 1e4, 1e-6) * std::numbers::sqrt2;
    const double places[] = {0.0, side, 7 * side, -3 * side, 0.5, 1000.0, 123456.75};
    const double shares[] = {0.0, 0.3, 0.7, 0.99, 1.01, 1.5, 1.99, 2.01, 3.0};
    std::mt19937 random(20261231);
    const auto pick = [&random](const auto& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
    };
    const auto off = [&](double at) {
        return at + (random() % 2 == 0 ? 1.0 : -1.0) * pick(shares) * tol;
    };
    const auto place = [&] {
        return AcGePoint3d(off(pick(places)), off(pick(places)), random() % 4 == 0 ? off(0) : 0);
    };
    for (int network = 0; network < 2; ++network) {
        GraphMaker maker;
        for (int edge = 0; edge < 60; ++edge) {
            tracing::CNetEdge& pipe =
                maker.Edge(maker.Vertex(place()), maker.Vertex(place()), Pipe(57, 3));
            const AcGePoint3d from = pipe.GetPipeStart();
            const AcGePoint3d to = pipe.GetPipeEnd();
            for (int support = 0; support < 2; ++support) {
                // Along the pipe, at or near an end or inside, then off it across.
                const double t = pick(std::array{0.0, 0.5, 1.0, 0.25, 1e-12, 1 - 1e-12});
                const AcGeVector3d along = to - from;
                AcGePoint3d at = from + along * t;
                const double length = along.length();
                if (length > 0) {
                    const AcGeVector3d across(-along.y / length, along.x / length, 0);
                    at += across * ((random() % 2 == 0 ? 1.0 : -1.0) * pick(shares) * tol);
                }
                pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, at));
            }
        }
        tracingModel.GetGraphs().emplace(CString(std::to_wstring(network)), std::move(maker.graph));
    }
    wl::CPxfModelBuilder builder;
    ASSERT_TRUE(builder.Build(tracingModel, pxfModel));
    // The cases reach both sides: some supports split, some do not.
    const std::size_t pieces = ExpectEveryPairCompared(builder, tracingModel);
    EXPECT_GT(pieces, 40u);
    EXPECT_LT(pieces, 200u);
}

// A pipe just below a row border of the pipes' cells, split by a support within the tolerance
// above it; a second support, over the border, lies on the piece, which strays from the pipe by
// its first support's offset: the piece is still found and split.
TEST_F(PxfModelBuilderTest, ASupportOnAPieceThatStraysOverACellBorderSplitsIt) {
    const double tol = AcGeContext::gTol.equalPoint();
    GraphMaker maker;
    tracing::CNetEdge& pipe = maker.Edge(maker.Vertex({0, -1.5 * tol, 0}),
                                         maker.Vertex({10, -1.5 * tol, 0}), Pipe(57, 3));
    pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {5, -0.6 * tol, 0}));
    pipe.AddDeviceOnNet(Support(tracing::SupportInfo::s_DevName, {5.1, 0.3 * tol, 0}));
    tracingModel.GetGraphs().emplace(L"Т1", std::move(maker.graph));
    wl::CPxfModelBuilder builder;
    ASSERT_TRUE(builder.Build(tracingModel, pxfModel));
    EXPECT_EQ(ExpectEveryPairCompared(builder, tracingModel), 2u);
    EXPECT_EQ(pxfModel.GetPipeVec().size(), 3u);
}

}  // namespace
