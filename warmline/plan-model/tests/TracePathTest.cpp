#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PathPreview.h"
#include "warmline/plan-model/TracePath.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::DraftDrawing;

// A ladder with rungs of different lengths, so that every shortest path is the only one.
struct Segment {
    double x1, y1, x2, y2;
};
const std::vector<Segment> kLadder{{0, 0, 10, 0},   {10, 0, 25, 0},  {25, 0, 40, 0},  {0, 0, 0, 7},
                                   {10, 0, 10, 9},  {25, 0, 25, 11}, {40, 0, 40, 13}, {0, 7, 10, 9},
                                   {10, 9, 25, 11}, {25, 11, 40, 13}};

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

class TracePathPick : public DraftDrawing {
protected:
    const wl::CTraceGraph& Ladder() {
        OpenNew();
        for (const Segment& s : kLadder) AddTrace(s.x1, s.y1, s.x2, s.y2);
        return *LoadDraft().GetTraceGraph();
    }

    struct Picked {
        bool result = false;
        std::vector<std::size_t> edges;
        AcArray<AcGePoint2d> points;
    };

    // Types the answers and picks a path of the ladder.
    Picked Pick(const std::vector<std::wstring>& typed) {
        const wl::CTraceGraph& graph = Ladder();
        for (const std::wstring& answer : typed)
            platform::Interaction::instance().QueuePromptAnswer(answer);
        Picked picked;
        picked.result = wl::PickTracePath(graph, picked.edges, picked.points);
        return picked;
    }

    // networkx's shortest paths through the picks, one "x,y" per point.
    static std::vector<std::string> Oracle(const std::string& picks) {
        std::string segments;
        for (const Segment& s : kLadder)
            segments += (segments.empty() ? "" : ";") + Number(s.x1) + "," + Number(s.y1) + "," +
                        Number(s.x2) + "," + Number(s.y2);
        const auto script = std::filesystem::path(KEST_PLAN_FIXTURE).parent_path().parent_path() /
                            "plan-model/tests/trace_path_oracle.py";
        const auto run = kest::testing::RunProgram(
            {"/usr/bin/python3", script.string(), segments, picks}, std::chrono::seconds(60));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        std::vector<std::string> lines;
        std::istringstream output(run.output);
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        return lines;
    }

    static std::vector<std::string> Texts(const AcArray<AcGePoint2d>& points) {
        std::vector<std::string> texts;
        for (int i = 0; i < points.length(); ++i)
            texts.push_back(Number(points[i].x) + "," + Number(points[i].y));
        return texts;
    }

    int Occurrences(const wchar_t* message) const {
        const std::wstring& text = platform::ed::commandLineText();
        int count = 0;
        for (auto at = text.find(message); at != std::wstring::npos;
             at = text.find(message, at + 1))
            ++count;
        return count;
    }

    int Polylines() const {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
            count += polyline.openStatus() == Acad::eOk ? 1 : 0;
        }
        return count;
    }
};

struct PickCase {
    std::vector<std::wstring> typed;
    std::string picks;
};

class TracePathPicks : public TracePathPick, public testing::WithParamInterface<PickCase> {};

TEST_P(TracePathPicks, TheEdgesFollowNetworkxsShortestPathsPickByPick) {
    std::vector<std::wstring> typed = GetParam().typed;
    typed.push_back(L"");
    const auto [result, edges, points] = Pick(typed);
    ASSERT_TRUE(result);
    const wl::CTraceGraph& graph = *draft->GetTraceGraph();
    EXPECT_EQ(Texts(points), Oracle(GetParam().picks));
    EXPECT_EQ(static_cast<int>(edges.size()), points.length() - 1);
    for (std::size_t i = 0; i < edges.size(); ++i)
        EXPECT_EQ(edges[i], graph.FindEdge(graph.FindVertex(kest::cad::ToKest(points[i])),
                                           graph.FindVertex(kest::cad::ToKest(points[i + 1]))));
    // The preview goes with the pick.
    EXPECT_EQ(Polylines(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, TracePathPicks,
    testing::Values(PickCase{{L"0,0", L"40,13"}, "0,0;40,13"},
                    PickCase{{L"0,7", L"40,0", L"40,13"}, "0,7;40,0;40,13"},
                    PickCase{{L"10,9", L"25,0", L"40,13"}, "10,9;25,0;40,13"},
                    // The same vertex twice in a row adds nothing.
                    PickCase{{L"0,0", L"25,0", L"25,0"}, "0,0;25,0"},
                    // A pick back over the path is refused, and the next
                    // goes on from the path kept.
                    PickCase{{L"0,7", L"40,0", L"10,0", L"40,13", L"25,11"},
                             "0,7;40,0;40,13;25,11"},
                    // So is one that closes a ring, back to the start or
                    // to a vertex on the way.
                    PickCase{{L"0,0", L"10,0", L"10,9", L"0,7", L"0,0"}, "0,0;10,0;10,9;0,7"},
                    PickCase{{L"25,0", L"0,0", L"0,7", L"10,9", L"10,0"}, "25,0;0,0;0,7;10,9"}));

TEST_F(TracePathPick, GoingBackOverAnEdgeSaysSoOnceAndKeepsThePathBefore) {
    const auto [result, edges, points] = Pick({L"0,0", L"10,0", L"0,0", L""});
    ASSERT_TRUE(result);
    EXPECT_EQ(Occurrences(L"\nУказанная точка уже принадлежит контуру профиля!"), 1);
    EXPECT_EQ(Texts(points), (std::vector<std::string>{"0,0", "10,0"}));
    EXPECT_EQ(edges.size(), 1u);
}

// A profile's path is kept only as its segments, so one that came back to a vertex of its own
// would be a ring no walk could follow.
TEST_F(TracePathPick, APickThatClosesARingSaysSoOnceAndKeepsThePathBefore) {
    const auto [result, edges, points] = Pick({L"0,0", L"10,0", L"10,9", L"0,7", L"0,0", L""});
    ASSERT_TRUE(result);
    EXPECT_EQ(Occurrences(L"\nУказанная точка уже принадлежит контуру профиля!"), 1);
    EXPECT_EQ(Texts(points), (std::vector<std::string>{"0,0", "10,0", "10,9", "0,7"}));
    const wl::CTraceGraph& graph = *draft->GetTraceGraph();
    std::vector<std::size_t> ring;
    for (const kest::geometry::CPoint2d& at :
         {kest::geometry::CPoint2d(0, 0), {10, 0}, {10, 9}, {0, 7}, {0, 0}})
        ring.push_back(graph.FindVertex(at));
    std::vector<std::size_t> ringEdges;
    AcArray<AcGePoint2d> ringPoints;
    EXPECT_FALSE(wl::GetPathEdges(graph, ring, ringEdges, ringPoints));
    EXPECT_EQ(ringEdges.size(), 3u);
}

TEST_F(TracePathPick, TheSameFirstVertexTwiceCannotMakeAPath) {
    const auto [result, edges, points] = Pick({L"0,0", L"0,0", L""});
    EXPECT_FALSE(result);
    EXPECT_EQ(Occurrences(L"\nОшибка при определении пути между указанными вершинами!"), 1);
    EXPECT_TRUE(edges.empty());
}

TEST_F(TracePathPick, EnterAfterOneVertexGivesNothing) {
    const auto [result, edges, points] = Pick({L"0,0", L""});
    EXPECT_FALSE(result);
    EXPECT_EQ(points.length(), 0);
}

TEST_F(TracePathPick, APointOffTheVerticesIsAskedAgain) {
    const auto [result, edges, points] = Pick({L"0,0", L"5,0", L"10,0", L""});
    ASSERT_TRUE(result);
    EXPECT_EQ(Occurrences(L"\nУказанная точка не является вершиной трассы!"), 1);
    EXPECT_EQ(Texts(points), (std::vector<std::string>{"0,0", "10,0"}));
}

TEST_F(TracePathPick, ACancelAfterAPathEmptiesTheEdgesButKeepsItsPoints) {
    resbuf snaps{};
    snaps.restype = RTSHORT;
    snaps.resval.rint = 33;
    ASSERT_EQ(acedSetVar(L"OSMODE", &snaps), RTNORM);
    const auto [result, edges, points] = Pick({L"0,0", L"25,0", L"\x1b"});
    EXPECT_FALSE(result);
    EXPECT_TRUE(edges.empty());
    EXPECT_EQ(Texts(points), (std::vector<std::string>{"0,0", "10,0", "25,0"}));
    EXPECT_EQ(Polylines(), 0);
    resbuf restored{};
    ASSERT_EQ(acedGetVar(L"OSMODE", &restored), RTNORM);
    EXPECT_EQ(restored.resval.rint, 33);
}

// The preview is drawn on the current layer, which the designer locked: it is redrawn and
// erased all the same, and the layer stays locked.
TEST_F(TracePathPick, APreviewOnALockedCurrentLayerIsErasedAndTheLayerStaysLocked) {
    const wl::CTraceGraph& graph = Ladder();
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        layer->setIsLocked(true);
    }
    for (const wchar_t* answer : {L"0,0", L"10,0", L"25,0", L""})
        platform::Interaction::instance().QueuePromptAnswer(answer);
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    EXPECT_TRUE(wl::PickTracePath(graph, edges, points));
    EXPECT_EQ(Polylines(), 0);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    EXPECT_TRUE(layer->isLocked());
}

TEST_F(TracePathPick, AVertexRepeatedAtTheEndKeepsTheLastEdgesEnd) {
    const wl::CTraceGraph& graph = Ladder();
    const std::size_t a = graph.FindVertex({0, 0});
    const std::size_t b = graph.FindVertex({10, 0});
    std::vector<std::size_t> edges;
    AcArray<AcGePoint2d> points;
    ASSERT_TRUE(wl::GetPathEdges(graph, {a, b, b}, edges, points));
    EXPECT_EQ(edges, std::vector<std::size_t>{graph.FindEdge(a, b)});
    EXPECT_EQ(Texts(points), (std::vector<std::string>{"0,0", "10,0"}));
    EXPECT_FALSE(wl::GetPathEdges(graph, {a}, edges, points));
    EXPECT_EQ(points.length(), 0);
}

TEST_F(TracePathPick, ARedrawnPreviewStaysOnePolylineTwoAndAHalfWideThroughThePath) {
    OpenNew();
    AcArray<AcGePoint2d> points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(3, 4));
    AcDbObjectId preview;
    ASSERT_TRUE(wl::DrawPathPolyline(points, preview));
    ASSERT_TRUE(wl::DrawPathPolyline(points, preview));
    EXPECT_EQ(Polylines(), 1);
    // A path that grows, and one that turns back to its start and goes elsewhere.
    const std::vector<std::vector<AcGePoint2d>> paths = {
        {{0, 0}, {3, 4}, {6, 4}, {6, 9}}, {{0, 0}, {-2, 1}}, {{0, 0}, {-2, 1}, {-2, 1.5}}};
    for (const std::vector<AcGePoint2d>& path : paths) {
        points.setLogicalLength(0);
        for (const AcGePoint2d& point : path) points.append(point);
        ASSERT_TRUE(wl::DrawPathPolyline(points, preview));
        EXPECT_EQ(Polylines(), 1);
        AcDbObjectPointer<AcDbPolyline> polyline(preview, AcDb::kForRead);
        ASSERT_EQ(polyline.openStatus(), Acad::eOk);
        double width = 0.0;
        polyline->getConstantWidth(width);
        EXPECT_EQ(width, 2.5);
        ASSERT_EQ(polyline->numVerts(), path.size());
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d at;
            polyline->getPointAt(i, at);
            EXPECT_EQ(at.x, path[i].x) << i;
            EXPECT_EQ(at.y, path[i].y) << i;
        }
    }
}

}  // namespace
