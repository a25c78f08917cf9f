#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "bom/tracing/graph/NetEdge.h"
#include "bom/tracing/graph/NetVertex.h"

namespace {

using namespace tracing;

constexpr std::uint64_t kNoSource = std::numeric_limits<std::uint64_t>::max();

// A fitting at the position with the far connection points given by name.
PointDevice Fitting(const CString& name, const AcGePoint3d& pos, const NamedPoints& points = {}) {
    PointDevice device;
    device.name = name;
    device.pos = pos;
    device.points = points;
    return device;
}

std::vector<AcGePoint3d> Points(const CNetVertex& vertex) {
    const AcGePoint3dArray& points = vertex.GetExtremePoints();
    return {points.begin(), points.end()};
}

TEST(NetVertex, NewVertexNeedsTracingAndHasNoSource) {
    const CNetVertex vertex;
    EXPECT_TRUE(vertex.NeedTracing());
    EXPECT_EQ(vertex.GetSourceIndex(), kNoSource);
    EXPECT_EQ(vertex.GetPipeMark(), 0.0);
    EXPECT_TRUE(vertex.GetPos().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(vertex.GetName().IsEmpty());
    EXPECT_TRUE(vertex.GetPointDevVec().empty());
    EXPECT_TRUE(vertex.GetExtremePoints().isEmpty());
}

TEST(NetVertex, OpenPointsFollowTheChainOfFittings) {
    const AcGePoint3d a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(0, 1, 0), far(9, 9, 9);
    struct Case {
        const char* what;
        std::vector<PointDevice> devices;
        std::vector<AcGePoint3d> open;
    };
    const Case cases[] = {
        {"the first fitting opens its position and the anchors D2 and D3 it has",
         {Fitting(L"Отвод", a, {{L"D1", far}, {L"D2", b}})},
         {a, b}},
        {"D3 without D2 counts too", {Fitting(L"Тройник", a, {{L"D3", c}})}, {a, c}},
        {"a fitting at an open point closes it and opens its anchors",
         {Fitting(L"Отвод", a, {{L"D2", b}}), Fitting(L"Переход", b, {{L"D2", c}, {L"D3", d}})},
         {a, c, d}},
        {"an anchor may be the point that joins",
         {Fitting(L"Отвод", a, {{L"D2", b}}), Fitting(L"Переход", c, {{L"D2", a}})},
         {b, c}},
        {"within 0.0001 a point joins",
         {Fitting(L"Отвод", a, {{L"D2", b}}),
          Fitting(L"Муфта", AcGePoint3d(1.00005, 0, 0), {{L"D2", c}})},
         {a, c}},
        {"a fitting touching no open point opens nothing",
         {Fitting(L"Отвод", a, {{L"D2", b}}),
          Fitting(L"Муфта", AcGePoint3d(1.001, 0, 0), {{L"D2", c}})},
         {a, b}},
        {"only the first coinciding pair is consumed",
         {Fitting(L"Тройник", a, {{L"D2", b}, {L"D3", b}}), Fitting(L"Муфта", b, {{L"D2", b}})},
         {a, b, b}},
    };
    for (const Case& c : cases) {
        CNetVertex vertex;
        for (const PointDevice& device : c.devices) vertex.AddPointDevice(device);
        EXPECT_EQ(Points(vertex), c.open) << c.what;
        EXPECT_EQ(vertex.GetPointDevVec().size(), c.devices.size()) << c.what;
    }
}

TEST(NetVertex, SettingDevicesRebuildsTheOpenPoints) {
    const AcGePoint3d a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
    CNetVertex vertex;
    vertex.AddExtremePoint(c);
    vertex.AddPointDevice(Fitting(L"Муфта", c));
    vertex.SetPointDevices({Fitting(L"Отвод", a, {{L"D2", b}}), Fitting(L"Муфта", b)});
    EXPECT_EQ(Points(vertex), (std::vector<AcGePoint3d>{a}));
    ASSERT_EQ(vertex.GetPointDevVec().size(), 2u);
    EXPECT_EQ(vertex.GetPointDevVec()[0].name, L"Отвод");
    vertex.SetPointDevices({});
    EXPECT_TRUE(vertex.GetPointDevVec().empty());
    EXPECT_TRUE(vertex.GetExtremePoints().isEmpty());
}

TEST(NetVertex, EditDeviceFindsTheFirstOfItsKind) {
    CNetVertex vertex;
    vertex.AddPointDevice(Fitting(L"Отвод", AcGePoint3d(0, 0, 0)));
    vertex.AddPointDevice(Fitting(L"Муфта", AcGePoint3d(5, 0, 0)));
    vertex.AddPointDevice(Fitting(L"Муфта", AcGePoint3d(7, 0, 0)));
    EXPECT_EQ(vertex.EditDevice(L"Тройник"), nullptr);
    PointDevice* coupler = vertex.EditDevice(L"Муфта");
    ASSERT_NE(coupler, nullptr);
    EXPECT_EQ(coupler->pos.x, 5.0);
    coupler->key = L"М-1";
    EXPECT_EQ(vertex.GetPointDevVec()[1].key, L"М-1");
}

TEST(NetVertex, CopiesAreDeep) {
    CNetVertex vertex;
    vertex.SetName(L"У1");
    vertex.AddPointDevice(Fitting(L"Отвод", AcGePoint3d(0, 0, 0)));
    CNetVertex copy = vertex;
    copy.EditDevice(L"Отвод")->key = L"другой";
    copy.AddExtremePoint(AcGePoint3d(3, 3, 3));
    EXPECT_TRUE(vertex.GetPointDevVec()[0].key.IsEmpty());
    EXPECT_EQ(vertex.GetExtremePoints().length(), 1);
    EXPECT_EQ(copy.GetName(), L"У1");
}

TEST(NetEdge, NewEdgeHoldsItsTraceLengthAndNothingElse) {
    const CNetEdge edge(12.5);
    const CBaseEdge& base = edge;
    EXPECT_EQ(base.GetLength(), 12.5);
    EXPECT_EQ(edge.GetTraceLen(), 12.5);
    EXPECT_EQ(edge.GetNetType(), 1);
    EXPECT_EQ(edge.GetSourceEdgeIndex(), kNoSource);
    EXPECT_EQ(edge.GetPlanEdgeLen(), 0.0);
    EXPECT_EQ(edge.GetRealEdgeLen(), 0.0);
    EXPECT_TRUE(edge.GetName().IsEmpty());
    for (const AcGePoint3d& point :
         {edge.GetPipeStart(), edge.GetPipeEnd(), edge.GetStartPoint(), edge.GetEndPoint()}) {
        EXPECT_TRUE(point.isEqualTo(AcGePoint3d::kOrigin));
    }
    EXPECT_TRUE(edge.GetLineDevices().empty());
    EXPECT_TRUE(edge.GetPointDevices().empty());
    EXPECT_TRUE(edge.GetDevicesOnNet().empty());
    EXPECT_TRUE(edge.GetPipeInfo().GetGOST().IsEmpty());
    EXPECT_EQ(edge.GetPipeInfo().GetExternalDiam(), 0.0);
}

TEST(NetEdge, LastLineDeviceFollowsTheList) {
    CNetEdge edge(1.0);
    EXPECT_EQ(edge.GetLastLineDevice(), nullptr);
    LineDevice piece;
    piece.name = L"Труба";
    edge.AddLineDevice(piece);
    // Appending an element of the same list copies it whole.
    for (int i = 0; i < 8; ++i) edge.AddLineDevice(edge.GetLineDevices().front());
    ASSERT_NE(edge.GetLastLineDevice(), nullptr);
    EXPECT_EQ(edge.GetLastLineDevice()->name, L"Труба");
    EXPECT_EQ(edge.GetLineDevices().size(), 9u);
    edge.SetLineDevices({});
    EXPECT_EQ(edge.GetLastLineDevice(), nullptr);
}

TEST(NetEdge, SettingCoverAndPipeCopiesThem) {
    CNetEdge edge(1.0);
    CoverInfo cover;
    cover.SetName(L"Маты");
    edge.SetCoverInfo(cover);
    cover.SetName(L"другое");
    EXPECT_EQ(edge.GetCoverInfo().GetParam(L"Name"), L"Маты");
    EXPECT_EQ(edge.GetCoverInfo().GetName(), L"Изоляция");
    PipeInfo pipe;
    pipe.SetName(L"x");
    edge.SetPipeInfo(pipe);
    EXPECT_EQ(edge.GetPipeInfo().GetParam(L"Name"), L"x");
}

TEST(NetEdge, CopiesAreDeep) {
    CNetEdge edge(2.0);
    edge.SetName(L"Уч1");
    edge.SetNetType(CNetEdge::kModelNet);
    edge.AddPointDevice(Fitting(L"Муфта", AcGePoint3d(1, 0, 0)));
    edge.AddDeviceOnNet(DeviceOnNet());
    CNetEdge copy = edge;
    const CNetEdge named = edge;
    copy.GetPointDevices().front().key = L"другой";
    copy.GetDevicesOnNet().front().type = L"Опора";
    EXPECT_TRUE(edge.GetPointDevices().front().key.IsEmpty());
    EXPECT_TRUE(edge.GetDevicesOnNet().front().type.IsEmpty());
    EXPECT_EQ(copy.GetName(), L"Уч1");
    // Renaming one copy, or the edge, leaves the others their names.
    copy.SetName(L"Уч2");
    edge.SetName(L"");
    EXPECT_EQ(copy.GetName(), L"Уч2");
    EXPECT_TRUE(edge.GetName().IsEmpty());
    EXPECT_EQ(named.GetName(), L"Уч1");
    EXPECT_EQ(copy.GetNetType(), CNetEdge::kModelNet);
    EXPECT_EQ(copy.GetLength(), 2.0);
}

}  // namespace
