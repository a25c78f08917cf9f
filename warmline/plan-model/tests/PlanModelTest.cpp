#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "model/network/records/SLSupportInfo.h"
#include "platform/ge/SameBits.h"
#include "platform/testing/TableRow.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/PlanPaths.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

using wl::CPlanModel;

TEST(PlanModel, AnEmptyModelAnswersItsNothings) {
    const CPlanModel model;
    EXPECT_EQ(model.GetState(), CPlanModel::kEmpty);
    EXPECT_EQ(model.GetVertexMark(3), -20000.0);
    EXPECT_EQ(model.GetScale(), 0);
    EXPECT_EQ(model.GetTraceGraph(), nullptr);
    EXPECT_TRUE(model.GetDrawingPath().IsEmpty());
    EXPECT_EQ(model.GetCityName(), nullptr);
    EXPECT_EQ(model.FindTraceCut(L""), nullptr);
    AcGePoint2dArray path;
    path.append(AcGePoint2d(0, 0));
    path.append(AcGePoint2d(100, 0));
    AcGePoint2d point;
    // Without a drawing there is no scale to divide by.
    EXPECT_FALSE(model.GetPointAtStation(path, 1.0, point));
    std::map<CString, tracing::PipeInfo> pipes;
    EXPECT_FALSE(model.GetNetPipesAt(AcGePoint2d(0, 0), pipes));
}

TEST(PlanModel, AProfileHandleIsRecordedOncePerDrawing) {
    CPlanModel model;
    model.AddProfileSource(L"c:\\b.dwg", L"2A");
    model.AddProfileSource(L"c:\\a.dwg", L"1F");
    model.AddProfileSource(L"c:\\b.dwg", L"2A");
    model.AddProfileSource(L"c:\\b.dwg", L"2B");
    std::vector<CString> handles;
    model.GetProfileHandles(handles);
    EXPECT_EQ(handles, (std::vector<CString>{L"1F", L"2A", L"2B"}));
    EXPECT_TRUE(model.GetDrawingProfiles(L"c:\\b.dwg", handles));
    EXPECT_EQ(handles, (std::vector<CString>{L"2A", L"2B"}));
    EXPECT_FALSE(model.GetDrawingProfiles(L"C:\\B.DWG", handles));
    CString path;
    ASSERT_TRUE(model.FindProfileDrawing(L"2B", path));
    EXPECT_EQ(path, CString(L"c:\\b.dwg"));
    EXPECT_FALSE(model.FindProfileDrawing(L"2b", path));
}

class PlanModelCopies : public testing::TestWithParam<bool> {};

TEST_P(PlanModelCopies, TwoCopiesWithAClimateGoInEitherOrder) {
    auto first = std::make_unique<CPlanModel>();
    wl::CClimatData data;
    data.minT = -31.5;
    first->SetClimate(L"Вологда", data);
    first->GetVertexMarks()[4] = 12.5;
    auto second = std::make_unique<CPlanModel>();
    *second = *first;
    ASSERT_NE(second->GetCityName(), first->GetCityName());
    EXPECT_EQ(*second->GetCityName(), CString(L"Вологда"));
    EXPECT_EQ(second->GetClimatData()->minT, -31.5);
    EXPECT_EQ(second->GetVertexMark(4), 12.5);
    if (GetParam()) std::swap(first, second);
    first.reset();
    EXPECT_EQ(*second->GetCityName(), CString(L"Вологда"));
    second.reset();
}

INSTANTIATE_TEST_SUITE_P(Orders, PlanModelCopies, testing::Bool());

TEST(PlanPaths, TurnsAreSignedLeftPositive) {
    EXPECT_NEAR(wl::GetSignedAngleZ(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)),
                std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(wl::GetSignedAngleZ(AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0)),
                -std::numbers::pi / 2, 1e-12);
    const AcGePoint2d moved =
        wl::OffsetPointAlong(AcGePoint2d(1, 1), AcGeVector2d(0, 3), 5.0, 3.0, 500);
    EXPECT_NEAR(moved.x, 1.0, 1e-12);
    EXPECT_NEAR(moved.y, 5.0, 1e-12);
}

// Supports on, beside and past segments of every direction, near the origin and at survey
// coordinates, with one at no place: the strip finds exactly those the segment holds.
TEST(PlanPaths, TheSupportsOnASegmentAreThoseItHoldsOfAll) {
    using kest::geometry::CPoint2d;
    std::vector<wl::CHeatMainSegment> segments;
    for (const CPoint2d origin : {CPoint2d(0, 0), CPoint2d(6.5e6, 7.6e6)})
        for (const CPoint2d step : {CPoint2d(10, 0), CPoint2d(0, 10), CPoint2d(-7, 3),
                                    CPoint2d(3, -7), CPoint2d(1e-3, 0)})
            segments.emplace_back(wl::HeatingMainType::kLowSupports, origin,
                                  CPoint2d(origin.x + step.x, origin.y + step.y));
    std::vector<wl::SLSupportInfo> supports;
    const auto place = [&](double x, double y) {
        supports.emplace_back();
        supports.back().SetPos(CPoint2d(x, y));
    };
    // Along from a little before the start to a little past the end, aside up to twice as far
    // as the middle of the segment accepts.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(-1e-6, 1 + 1e-6);
    std::uniform_real_distribution<double> aside(-2, 2);
    for (const wl::CHeatMainSegment& segment : segments) {
        const CPoint2d a = segment.GetStart();
        const CPoint2d b = segment.GetEnd();
        const double length = a.distanceTo(b);
        const double width = std::sqrt(length * 1e-6);
        place(a.x, a.y);
        place(b.x, b.y);
        for (int i = 0; i < 400; ++i) {
            const double t = along(random);
            const double off = aside(random) * width / length;
            place(a.x + (b.x - a.x) * t - (b.y - a.y) * off,
                  a.y + (b.y - a.y) * t + (b.x - a.x) * off);
        }
    }
    place(std::numeric_limits<double>::quiet_NaN(), 0);
    const wl::CSupportsByAbscissa places(supports);
    for (const wl::CHeatMainSegment& segment : segments) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < supports.size(); ++i)
            if (segment.HasPoint(supports[i].GetPos())) expected.push_back(i);
        std::vector<std::size_t> found = places.OnSegment(segment);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
        // Some of its own are held and some are not.
        EXPECT_GT(expected.size(), 100u);
        EXPECT_LT(expected.size(), 350u);
    }
}

TEST(PlanPaths, MarkRangesStartWideOpenAndGroupsNeedTwoMarksAndALength) {
    wl::GroundLines natural;
    wl::GroundLines design;
    double low = 0.0;
    double high = 0.0;
    wl::GetMarkRange(natural, design, low, high);
    EXPECT_EQ(low, 20000.0);
    EXPECT_EQ(high, -20000.0);
    EXPECT_TRUE(wl::CheckMarkGroups(natural));
    natural[L"Земля"].AddVertex(AcGePoint2d(0, 101.5), 0.0);
    EXPECT_FALSE(wl::CheckMarkGroups(natural));
    natural[L"Земля"].AddVertex(AcGePoint2d(0, 101.5), 0.0);
    // Two equal marks at one station have no length.
    EXPECT_FALSE(wl::CheckMarkGroups(natural));
    design[L"Проект"].AddVertex(AcGePoint2d(0, 98.0), 0.0);
    design[L"Проект"].AddVertex(AcGePoint2d(10, 103.0), 0.0);
    EXPECT_TRUE(wl::CheckMarkGroups(design));
    wl::GetMarkRange(natural, design, low, high);
    EXPECT_EQ(low, 98.0);
    EXPECT_EQ(high, 103.0);
    natural[L"Земля"].AddVertex(AcGePoint2d(5, 97.0), 0.0);
    EXPECT_TRUE(wl::CheckMarkGroups(natural));
    wl::GetMarkRange(natural, design, low, high);
    EXPECT_EQ(low, 97.0);
}

// A session's graph with segments carrying profiles.
class ProfilePaths : public drafttest::DraftDrawing {
protected:
    using Ident = wl::HeatingMainType::StartProfIdent;
    struct Marked {
        double x1, y1, x2, y2;
        std::vector<std::pair<const wchar_t*, Ident>> profiles;
    };

    CPlanModel& Model(const std::vector<Marked>& segments) {
        OpenNew();
        for (const Marked& s : segments) AddTrace(s.x1, s.y1, s.x2, s.y2);
        wl::CWLDraft& loaded = LoadDraft();
        for (const auto& object : loaded.GetTraceCollection().GetObjects())
            for (const Marked& s : segments) {
                const auto start = object->GetSegment().GetStart();
                const auto end = object->GetSegment().GetEnd();
                if (start.x != s.x1 || start.y != s.y1 || end.x != s.x2 || end.y != s.y2) continue;
                for (const auto& [name, how] : s.profiles)
                    object->GetSegment().AddProfIdent(name, how);
            }
        model.SetDraft(&loaded);
        model.SetState(CPlanModel::kObjects);
        return model;
    }

    std::vector<std::pair<double, double>> Points(const std::vector<std::size_t>& path) {
        std::vector<std::pair<double, double>> points;
        for (const std::size_t id : path) {
            const auto& p = model.GetTraceGraph()->GetVertex(id)->GetPos();
            points.emplace_back(p.x, p.y);
        }
        return points;
    }

    const auto& LoadedTraces() { return draft->GetTraceCollection().GetObjects(); }

    CPlanModel model;
};

TEST_F(ProfilePaths, AProfileStartingAtASegmentsEndRunsFromThere) {
    CPlanModel& built = Model({{0, 0, 10, 0, {{L"П", Ident::kContinues}}},
                               {20, 0, 10, 0, {{L"П", Ident::kBeginsAtEnd}}},
                               {20, 0, 30, 5, {}}});
    std::vector<std::size_t> path;
    ASSERT_TRUE(built.GetProfilePath(L"П", path));
    EXPECT_EQ(Points(path), (std::vector<std::pair<double, double>>{{10, 0}, {20, 0}}));
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

TEST_F(ProfilePaths, AStartAtTheSegmentStartWalksOnAndAForkTakesTheFirstEdge) {
    CPlanModel& built = Model({{0, 0, 10, 0, {{L"П", Ident::kBeginsAtStart}}},
                               {10, 0, 20, 0, {{L"П", Ident::kContinues}}},
                               {10, 0, 10, 10, {{L"П", Ident::kContinues}}}});
    std::vector<std::size_t> path;
    ASSERT_TRUE(built.GetProfilePath(L"П", path));
    // The session puts the segments into the graph from the last, so the branch comes first.
    EXPECT_EQ(Points(path), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}}));
    AcGePoint2dArray points;
    ASSERT_TRUE(built.GetProfilePoints(L"П", points));
    EXPECT_EQ(points.length(), 3);
}

// Every profile's start in one pass: the first edge in id order that begins it, at the end it
// begins at; a profile that only continues has none.
TEST_F(ProfilePaths, EachProfileStartsOnItsFirstBeginningEdge) {
    CPlanModel& built =
        Model({{0, 0, 10, 0, {{L"П", Ident::kBeginsAtStart}, {L"Р", Ident::kContinues}}},
               {10, 0, 20, 0, {{L"П", Ident::kContinues}, {L"Р", Ident::kBeginsAtEnd}}},
               {20, 0, 30, 0, {{L"П", Ident::kBeginsAtEnd}, {L"С", Ident::kContinues}}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    const CPlanModel::ProfileStarts starts = built.GetProfileStarts();
    ASSERT_EQ(starts.size(), 2u);
    // The session puts the segments into the graph from the last.
    const auto& p = starts.at(L"П");
    EXPECT_EQ(p.edge, graph.FindEdge(graph.FindVertex({20, 0}), graph.FindVertex({30, 0})));
    EXPECT_EQ(std::make_pair(p.point.x, p.point.y), std::make_pair(30.0, 0.0));
    const auto& r = starts.at(L"Р");
    EXPECT_EQ(r.edge, graph.FindEdge(graph.FindVertex({10, 0}), graph.FindVertex({20, 0})));
    EXPECT_EQ(std::make_pair(r.point.x, r.point.y), std::make_pair(20.0, 0.0));
    std::vector<std::size_t> path;
    ASSERT_TRUE(built.GetProfilePath(starts, L"П", path));
    EXPECT_EQ(Points(path),
              (std::vector<std::pair<double, double>>{{30, 0}, {20, 0}, {10, 0}, {0, 0}}));
    EXPECT_FALSE(built.GetProfilePath(starts, L"С", path));
}

TEST_F(ProfilePaths, ARingOfFourIsACyclicProfile) {
    CPlanModel& built = Model({{0, 0, 10, 0, {{L"П", Ident::kBeginsAtStart}}},
                               {10, 0, 10, 10, {{L"П", Ident::kContinues}}},
                               {10, 10, 0, 10, {{L"П", Ident::kContinues}}},
                               {0, 10, 0, 0, {{L"П", Ident::kContinues}}}});
    std::vector<std::size_t> path;
    EXPECT_FALSE(built.GetProfilePath(L"П", path));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nОбнаружен циклический профиль!");
}

TEST_F(ProfilePaths, AnUnknownHandleOrAnEmptyModelHasNoPath) {
    CPlanModel& built = Model({{0, 0, 10, 0, {{L"П", Ident::kBeginsAtStart}}}});
    std::vector<std::size_t> path;
    EXPECT_FALSE(built.GetProfilePath(L"Р", path));
    EXPECT_TRUE(path.empty());
    built.SetState(CPlanModel::kProfile);
    EXPECT_FALSE(built.GetProfilePath(L"П", path));
    EXPECT_FALSE(CPlanModel().GetProfilePath(L"П", path));
}

TEST_F(ProfilePaths, StoredMarksAndContoursGiveThePipeAlongAnEdge) {
    CPlanModel& built = Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    const std::size_t a = graph.FindVertex({0, 0});
    const std::size_t b = graph.FindVertex({10, 0});
    const std::size_t c = graph.FindVertex({20, 0});
    built.GetVertexMarks() = {{a, 100.0}, {b, 101.0}, {c, 103.0}};
    // A step at the middle vertex: the second edge starts 1 m lower, stored from its far end.
    built.GetEdgeContours()[graph.FindEdge(b, c)] = {{10, 0, 100.0}};
    built.SetState(CPlanModel::kGraph);
    std::vector<kest::geometry::CPoint3d> points;
    ASSERT_TRUE(built.GetPathPoints({a, b, c}, points));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2].z, 100.0);
    double mark = 0.0;
    ASSERT_TRUE(built.GetMarkAt(AcGePoint2d(5, 0), mark));
    EXPECT_NEAR(mark, 100.5, 1e-9);
    ASSERT_TRUE(built.GetMarkAt(AcGePoint2d(15, 0), mark));
    EXPECT_NEAR(mark, 101.5, 1e-9);
    double before = 0.0;
    double after = 0.0;
    ASSERT_TRUE(built.GetDropMarks(AcGePoint2d(10, 0), before, after));
    EXPECT_EQ(before, 101.0);
    EXPECT_EQ(after, 100.0);
    double first = 0.0;
    double second = 0.0;
    ASSERT_TRUE(built.GetEdgeMarks(graph.FindEdge(b, c), AcGePoint2d(12, 0), AcGePoint2d(20, 0),
                                   first, second));
    EXPECT_NEAR(first, 100.6, 1e-9);
    EXPECT_EQ(second, 103.0);
    // The same point twice gives the two sides of the step.
    ASSERT_TRUE(built.GetEdgeMarks(graph.FindEdge(b, c), AcGePoint2d(10, 0), AcGePoint2d(10, 0),
                                   first, second));
    EXPECT_EQ(first, 101.0);
    EXPECT_EQ(second, 100.0);
    // A vertex without a mark has no path points.
    built.GetVertexMarks().erase(c);
    EXPECT_FALSE(built.GetPathPoints({a, b, c}, points));
}

// The mark at a point of the edge as the tracing asks it: the point's vertex found, the edge's
// path built once into `paths`.
bool MarkOnKeptPath(const CPlanModel& model, const AcGePoint2d& point, std::size_t edge,
                    CPlanModel::EdgePaths& paths, double& mark) {
    const std::size_t vertex = model.GetTraceGraph()->FindVertex(kest::cad::ToKest(point));
    return model.GetMarkAt(point, vertex, model.FindEdgePath(edge, paths), mark);
}

TEST_F(ProfilePaths, AnEdgesKeptPathGivesTheMarksOfAFreshLookUp) {
    CPlanModel& built = Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    const std::size_t a = graph.FindVertex({0, 0});
    const std::size_t b = graph.FindVertex({10, 0});
    const std::size_t c = graph.FindVertex({20, 0});
    built.GetVertexMarks() = {{a, 100.0}, {b, 101.0}, {c, 103.7}};
    built.GetEdgeContours()[graph.FindEdge(b, c)] = {{13, 0, 100.3}, {17, 0, 102.9}};
    built.SetState(CPlanModel::kGraph);
    CPlanModel::EdgePaths paths;
    for (const double x : {0.0, 3.3, 7.1, 10.0, 11.9, 13.0, 15.55, 19.99, 3.3}) {
        SCOPED_TRACE(x);
        const AcGePoint2d point(x, 0);
        double fresh = 0.0;
        double kept = 0.0;
        ASSERT_TRUE(built.GetMarkAt(point, fresh));
        ASSERT_TRUE(MarkOnKeptPath(built, point, graph.FindEdge({x, 0.0}), paths, kept));
        EXPECT_EQ(kept, fresh);
    }
    EXPECT_LE(paths.size(), 2u);
    // An edge without a path stays without one for its later points.
    built.GetVertexMarks().erase(c);
    CPlanModel::EdgePaths none;
    double mark = 0.0;
    const std::size_t last = graph.FindEdge(b, c);
    EXPECT_FALSE(MarkOnKeptPath(built, AcGePoint2d(15, 0), last, none, mark));
    EXPECT_FALSE(MarkOnKeptPath(built, AcGePoint2d(16, 0), last, none, mark));
    EXPECT_FALSE(built.FindEdgePath(last, none).has_value());
    EXPECT_EQ(none.size(), 1u);
}

// A kept path's mark against the one read along the path's plan polyline: the elevation at
// the polyline's parameter of the point, or the vertex's stored mark.
TEST_F(ProfilePaths, AKeptPathsMarksAreThoseAtThePlanPolylinesParameter) {
    CPlanModel& built = Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    const std::size_t a = graph.FindVertex({0, 0});
    const std::size_t b = graph.FindVertex({10, 0});
    const std::size_t c = graph.FindVertex({20, 0});
    built.GetVertexMarks() = {{a, 100.0}, {b, 101.1}, {c, 103.7}};
    // A contour off the axis, then back below it.
    built.GetEdgeContours()[graph.FindEdge(b, c)] = {
        {12, 2, 100.3}, {17, 2, 102.9}, {14, -1, 104.1}};
    built.SetState(CPlanModel::kGraph);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        AcGePoint2d point;
        std::size_t edge;
        bool marked;
    };
    const std::size_t first = graph.FindEdge(a, b);
    const std::size_t second = graph.FindEdge(b, c);
    const Case cases[] = {
        {{3.7, 0}, first, true},      // between vertices
        {{0, 0}, first, true},        // at the path's start, a vertex
        {{10, 0}, second, true},      // at the vertex the edges share
        {{20, 0}, second, true},      // at the path's end
        {{11, 1}, second, true},      // on the contour's first leg
        {{12, 2}, second, true},      // at a contour point
        {{15.1, 2}, second, true},    // along the contour
        {{15.5, 0.5}, second, true},  // on the leg down
        {{14, -1}, second, true},     // where the last two legs meet
        {{17, -0.5}, second, true},   // on the last leg
        {{25, 0}, second, false},     // past the end
        {{5, 0.3}, first, false},     // beside the path
        // Not a number: the plan line's parameter is none either.
        {{nan, 0}, first, false},
        {{inf, 0}, first, false},
        {{5, -inf}, first, false},
    };
    CPlanModel::EdgePaths paths;
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        const std::optional<CPlanModel::EdgePath> path = built.FindEdgePath(c.edge, paths);
        ASSERT_TRUE(path.has_value());
        const std::span<const kest::geometry::CPoint3d> points = path->points;
        AcGePoint2dArray plan;
        for (const kest::geometry::CPoint3d& p : points) plan.append(AcGePoint2d(p.x, p.y));
        std::optional<double> expected;
        const std::size_t vertex = graph.FindVertex(kest::cad::ToKest(c.point));
        double t = 0.0;
        if (vertex != wl::CTraceGraph::kNone) {
            expected = built.GetVertexMark(vertex);
        } else if (geometry::polyline2d(plan).GetParamAtPoint(c.point, t) && !std::isnan(t)) {
            const auto i = static_cast<std::size_t>(std::floor(t));
            const auto j = std::min(static_cast<std::size_t>(std::ceil(t)), points.size() - 1);
            expected = points[i].z + (points[j].z - points[i].z) * (t - static_cast<double>(i));
        }
        ASSERT_EQ(expected.has_value(), c.marked);
        double mark = -1.0;
        ASSERT_EQ(built.GetMarkAt(c.point, vertex, path, mark), c.marked);
        if (expected) {
            EXPECT_TRUE(platform::ge::SameBits(mark, *expected));
        }
        double kept = -1.0;
        ASSERT_EQ(MarkOnKeptPath(built, c.point, c.edge, paths, kept), c.marked);
        if (expected) {
            EXPECT_TRUE(platform::ge::SameBits(kept, mark));
        }
    }
    EXPECT_EQ(paths.size(), 2u);
}

// Each point of a path carries its own vertex's mark, whatever the order of the vertices'
// numbers and wherever a vertex next in number has none.
TEST_F(ProfilePaths, PathPointsCarryEachVertexsOwnMark) {
    CPlanModel& built =
        Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}, {20, 0, 30, 0, {}}, {30, 0, 40, 0, {}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    std::vector<std::size_t> ids;
    for (const double x : {0.0, 10.0, 20.0, 30.0, 40.0}) ids.push_back(graph.FindVertex({x, 0}));
    std::sort(ids.begin(), ids.end());
    // The middle vertex by number has no mark.
    built.GetVertexMarks() = {{ids[0], 100.5}, {ids[1], 101.25}, {ids[3], 99.75}, {ids[4], 102.0}};
    built.SetState(CPlanModel::kGraph);
    const std::vector<std::size_t> paths[] = {
        {ids[0], ids[1]},         {ids[1], ids[0]},         {ids[1], ids[3]},
        {ids[3], ids[1], ids[0]}, {ids[4], ids[3], ids[1]}, {ids[0], ids[4], ids[1], ids[3]},
        {ids[0], ids[2]},         {ids[3], ids[2]},
    };
    for (const std::vector<std::size_t>& path : paths) {
        SCOPED_TRACE(kest::testing::RowOf(paths, path));
        const bool marked =
            std::ranges::none_of(path, [&](std::size_t id) { return id == ids[2]; });
        std::vector<kest::geometry::CPoint3d> points;
        ASSERT_EQ(built.GetPathPoints(path, points), marked);
        if (!marked) continue;
        ASSERT_EQ(points.size(), path.size());
        for (std::size_t k = 0; k < path.size(); ++k)
            EXPECT_EQ(points[k].z, built.GetVertexMark(path[k]));
    }
}

// Paths kept side by side, asked in any order and again, are each their edge's own points, as
// GetPathPoints reads them from the edge's ends, with the plan length of each segment.
TEST_F(ProfilePaths, KeptPathsAreEachTheirEdgesPointsWhateverTheOrderOfAsking) {
    CPlanModel& built =
        Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}, {20, 0, 30, 5, {}}, {30, 5, 40, 5, {}}});
    const wl::CTraceGraph& graph = *built.GetTraceGraph();
    const std::size_t a = graph.FindVertex({0, 0});
    const std::size_t b = graph.FindVertex({10, 0});
    const std::size_t c = graph.FindVertex({20, 0});
    const std::size_t d = graph.FindVertex({30, 5});
    // The last vertex has no mark: its edge has no path.
    built.GetVertexMarks() = {{a, 100.0}, {b, 101.1}, {c, 103.7}, {d, 102.2}};
    // A contour that repeats the vertex it starts at, then leaves the axis.
    built.GetEdgeContours()[graph.FindEdge(b, c)] = {
        {10, 0, 101.1}, {12, 2, 100.3}, {17, 2, 102.9}};
    built.SetState(CPlanModel::kGraph);
    const std::size_t ab = graph.FindEdge(a, b);
    const std::size_t bc = graph.FindEdge(b, c);
    const std::size_t cd = graph.FindEdge(c, d);
    const std::size_t last = graph.FindEdge({35, 5});
    // The edge without a path comes between two that share a vertex, along the route and back;
    // each edge is asked again after the others.
    const std::vector<std::size_t> orders[] = {{ab, last, bc, cd, last, ab, bc, cd},
                                               {cd, last, bc, ab, last, cd, bc, ab}};
    for (const std::vector<std::size_t>& asked : orders) {
        SCOPED_TRACE(kest::testing::RowOf(orders, asked));
        CPlanModel::EdgePaths paths;
        for (const std::size_t edge : asked) {
            SCOPED_TRACE(edge);
            std::size_t start = wl::CTraceGraph::kNone;
            std::size_t end = wl::CTraceGraph::kNone;
            ASSERT_TRUE(graph.GetEdgeVertexes(edge, start, end));
            std::vector<kest::geometry::CPoint3d> expected;
            const bool has = built.GetPathPoints({start, end}, expected);
            const std::optional<CPlanModel::EdgePath> path = built.FindEdgePath(edge, paths);
            ASSERT_EQ(path.has_value(), has);
            if (!has) continue;
            ASSERT_EQ(path->points.size(), expected.size());
            ASSERT_EQ(path->chords.size(), expected.size() - 1);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                EXPECT_TRUE(platform::ge::SameBits(kest::cad::ToAcGe(path->points[k]),
                                                   kest::cad::ToAcGe(expected[k])));
                if (k == path->chords.size()) continue;
                const AcGePoint2d from(expected[k].x, expected[k].y);
                const AcGePoint2d to(expected[k + 1].x, expected[k + 1].y);
                EXPECT_TRUE(platform::ge::SameBits(path->chords[k], from.distanceTo(to)));
            }
        }
        EXPECT_EQ(paths.size(), 4u);
        EXPECT_FALSE(built.FindEdgePath(wl::CTraceGraph::kNone, paths).has_value());
        EXPECT_EQ(paths.size(), 4u);
    }
}

TEST_F(ProfilePaths, ThePipesAtAPointAreThoseOfItsSectionsCrossSection) {
    CPlanModel& built = Model({{0, 0, 10, 0, {}}, {10, 0, 20, 0, {}}});
    for (const auto& object : LoadedTraces())
        if (object->GetSegment().GetStart().x == 0) object->GetSegment().SetSectionNumber(L"12");
    wl::CTraceCutProject section = sectiontest::Project();
    built.GetTraceCuts().push_back(&section);
    std::map<CString, tracing::PipeInfo> pipes;
    // Only a model with trace cuts answers.
    EXPECT_FALSE(built.GetNetPipesAt(AcGePoint2d(5, 0), pipes));
    built.SetState(CPlanModel::kTraceCuts);
    double height = -1.0;
    ASSERT_TRUE(built.GetNetPipesAt(AcGePoint2d(5, 0), pipes, &height));
    // "Опора" has no pipe and gives none.
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_EQ(pipes.begin()->first, CString(L"Т1"));
    EXPECT_GE(height, 0.0);
    // A segment without a section number, or a point off the traces, has no cross-section.
    EXPECT_FALSE(built.GetNetPipesAt(AcGePoint2d(15, 0), pipes));
    EXPECT_TRUE(pipes.empty());
    EXPECT_FALSE(built.GetNetPipesAt(AcGePoint2d(5, 5), pipes));
    EXPECT_EQ(built.FindTraceCut(L"12"), &section);
    EXPECT_EQ(built.FindTraceCut(L""), nullptr);
    // A net whose pipe is missing fails the query.
    section.GetNets().front().GetDevices().clear();
    EXPECT_FALSE(built.GetNetPipesAt(AcGePoint2d(5, 0), pipes));
}

}  // namespace
