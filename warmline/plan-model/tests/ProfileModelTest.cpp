#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "platform/base/strings/Utf8.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/ProjectHost.h"
#include "warmline/plan-model/tests/RunOracle.h"
#include "warmline/plan-traces/intersect/IntersectCollection.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/tests/MarkTesting.h"

namespace {

using wl::CPlanModel;
using wl::CPlanModelBuilder;

struct Leg {
    double sx, sy, ex, ey;
};

// A path of trace vertices, the segments as drawn (in path order, either way round), the
// design level at each path vertex, and the traces branching off it.
struct PathCase {
    const char* name;
    std::vector<AcGePoint2d> path;
    std::vector<Leg> segments;
    std::vector<double> levels;
    std::vector<Leg> branches;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kCases[] = {
    // Drawn against the path in the middle; the branch leaves the vertex two path edges share.
    {"LeftThenRight",
     {{0, 0}, {100, 0}, {100, 100}, {200, 150}},
     {{0, 0, 100, 0}, {100, 100, 100, 0}, {100, 100, 200, 150}},
     {101.0, 102.5, 99.0, 100.0},
     {{100, 0, 150, -50}}},
    {"Straight",
     {{0, 0}, {60, 0}, {130, 0}},
     {{60, 0, 0, 0}, {60, 0, 130, 0}},
     {100, 101, 98},
     {{60, 0, 60, 40}}},
    // Nearly back on itself to the right: still above −π.
    {"SharpRight",
     {{0, 0}, {100, 0}, {20, -10}},
     {{0, 0, 100, 0}, {20, -10, 100, 0}},
     {100, 100.5, 101},
     {}},
};

std::string Json(const PathCase& c) {
    std::string text = "[{\"scale\": 500, \"path\": [";
    char item[160];
    for (std::size_t i = 0; i < c.path.size(); ++i) {
        std::snprintf(item, sizeof item, "%s[%.9f, %.9f]", i ? ", " : "", c.path[i].x, c.path[i].y);
        text += item;
    }
    text += "], \"segments\": [";
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
        const Leg& s = c.segments[i];
        std::snprintf(item, sizeof item, "%s[%.9f, %.9f, %.9f, %.9f]", i ? ", " : "", s.sx, s.sy,
                      s.ex, s.ey);
        text += item;
    }
    return text + "]}]";
}

std::string Oracle(const PathCase& c) {
    return planmodeltest::RunOracle("profile_model_oracle.py", Json(c));
}

std::string Printed(const CPlanModel& profile, const CProfInfo& info) {
    std::string text;
    char line[96];
    for (const wl::CHeatMainSegment& segment : profile.GetSegments()) {
        std::snprintf(line, sizeof line, "%.6f %.6f\n", segment.GetProfStart().x,
                      segment.GetProfEnd().x);
        text += line;
    }
    for (const double turn : info.GetAngleVec()) {
        std::snprintf(line, sizeof line, "turn %.9f\n", turn);
        text += line;
    }
    return text + "\n";
}

class PathProfile : public marktest::MarkDrawing {
protected:
    ~PathProfile() override { wl::SetSessionHost(&host); }

    // The drawing of the case as the project's only drawing, and its complete model.
    void Draw(const PathCase& c) {
        for (const Leg& leg : c.segments) AddTrace(leg.sx, leg.sy, leg.ex, leg.ey);
        for (const Leg& leg : c.branches) AddTrace(leg.sx, leg.sy, leg.ex, leg.ey);
        draft->Apply(L"");
        draft->ResetTraceGraph();
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            ASSERT_NE(Create(marktest::Record(c.path[i].x, c.path[i].y, c.levels[i])), nullptr);
        // The far end's mark gives the branch's level along it.
        for (const Leg& leg : c.branches)
            ASSERT_NE(Create(marktest::Record(leg.ex, leg.ey, 90.0)), nullptr);
        project.ServeOnly(*draft);
        wl::SetSessionHost(&project);
        ASSERT_TRUE(CPlanModelBuilder().BuildFullModel(complete));
        const wl::CTraceGraph* graph = draft->GetTraceGraph();
        ASSERT_NE(graph, nullptr);
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i) {
            const std::size_t a = graph->FindVertex(kest::cad::ToKest(c.path[i]));
            const std::size_t b = graph->FindVertex(kest::cad::ToKest(c.path[i + 1]));
            edges.push_back(graph->FindEdge(a, b));
            ASSERT_NE(edges.back(), wl::CTraceGraph::kNone);
        }
        for (const AcGePoint2d& p : c.path) points.append(p);
    }

    wltest::ScopedOption<bool> markObjects{L"mark-opt", L"use-dynamic-DTM", false};
    planmodeltest::ProjectHost project;
    CPlanModel complete;
    std::vector<std::size_t> edges;
    AcGePoint2dArray points;
};

class ProfileModel : public PathProfile, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ProfileModel, StationsAndTurnsFollowShapelyAndAtan2) {
    const PathCase& c = GetParam();
    Draw(c);
    CPlanModel profile;
    CProfInfo info;
    ASSERT_TRUE(CPlanModelBuilder().BuildProfileModel(complete, edges, points, profile, info))
        << platform::WideToUtf8(CommandLine());
    EXPECT_EQ(profile.GetState(), CPlanModel::kProfile);
    EXPECT_EQ(profile.GetDraft(), nullptr);
    EXPECT_EQ(Printed(profile, info), Oracle(c));
    for (const wl::CHeatMainSegment& segment : profile.GetSegments())
        EXPECT_LT(segment.GetProfStart().x, segment.GetProfEnd().x);
    // The lengths in metres at 1:500, and the range of the design marks.
    ASSERT_EQ(info.GetPathPntDist().size(), c.segments.size());
    for (std::size_t i = 0; i < c.segments.size(); ++i)
        EXPECT_NEAR(info.GetPathPntDist()[i], c.path[i].distanceTo(c.path[i + 1]) * 500.0 / 1000.0,
                    1e-9);
    EXPECT_DOUBLE_EQ(info.GetHorizon(), *std::min_element(c.levels.begin(), c.levels.end()));
    EXPECT_DOUBLE_EQ(info.GetMaxMark(), *std::max_element(c.levels.begin(), c.levels.end()));
    EXPECT_EQ(info.GetRedLineMap().size(), 1u);
    EXPECT_TRUE(info.GetBlackLineMap().empty());
    // Each branch once, at its vertex's station and level.
    ASSERT_EQ(profile.GetConnects().size(), c.branches.size());
    for (const wl::ConnectInfo& connect : profile.GetConnects()) {
        const auto at = std::find_if(c.path.begin(), c.path.end(), [&](const AcGePoint2d& p) {
            return p.distanceTo(kest::cad::ToAcGe(connect.GetPos())) < 1e-6;
        });
        ASSERT_NE(at, c.path.end());
        EXPECT_DOUBLE_EQ(connect.GetProfPos().y, c.levels[at - c.path.begin()]);
    }
}

TEST_F(PathProfile, AVertexOffThePathLineGetsNoBranchesAndTheCallGoesOn) {
    const PathCase& c = kCases[0];
    Draw(c);
    const wl::CTraceGraph* graph = draft->GetTraceGraph();
    const std::size_t shared = graph->FindVertex(kest::geometry::CPoint2d(100, 0));
    std::vector<wl::ConnectInfo> connects;
    std::vector<std::size_t> taken;
    AcGePoint2dArray elsewhere;
    elsewhere.append(AcGePoint2d(0, 10));
    elsewhere.append(AcGePoint2d(100, 10));
    EXPECT_TRUE(complete.GetBranchConnections(edges, geometry::polyline2d(elsewhere), shared,
                                              connects, taken));
    EXPECT_TRUE(connects.empty());
    EXPECT_TRUE(taken.empty());
    // On the line the branch is found, and once taken it is not found again.
    const geometry::polyline2d path(points);
    EXPECT_TRUE(complete.GetBranchConnections(edges, path, shared, connects, taken));
    EXPECT_TRUE(complete.GetBranchConnections(edges, path, shared, connects, taken));
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_EQ(taken.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProfileModel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathProfile, WithoutMarksThereIsNoProfileModel) {
    Draw({"Bare", {{0, 0}, {50, 0}}, {{0, 0, 50, 0}}, {}, {}});
    CPlanModel profile;
    CProfInfo info;
    EXPECT_FALSE(CPlanModelBuilder().BuildProfileModel(complete, edges, points, profile, info));
    EXPECT_EQ(profile.GetState(), CPlanModel::kEmpty);
    EXPECT_NE(CommandLine().find(L"\nНе достаточно отметок для построения профиля!"),
              std::wstring::npos);
}

}  // namespace

namespace {

// An intersection's block template beside the marks'.
class PathWithIntersection : public PathProfile {
protected:
    PathWithIntersection() { pointtest::WriteTemplate(templatePath, {kBlock}); }

    static constexpr const wchar_t* kBlock = L"ВЛ_ПЕРЕСЕЧЕНИЕ";
    std::wstring templatePath = folder.Wide("Пересечение.dwg");
    wltest::ScopedOption<CString> intersectTemplate{L"intersect-opt", L"IntersectonTemplatePath",
                                                    CString(templatePath.c_str())};
    wltest::ScopedOption<CString> intersectBlock{L"intersect-opt", L"IntersectonBlockName",
                                                 CString(kBlock)};
};

TEST_F(PathWithIntersection, AnIntersectionStandsAtItsOwnMarkNotTheGround) {
    wl::IntersectInfo crossing = intersecttest::Record(L"Г1", 40, 0);
    crossing.SetMark(95.25);
    ASSERT_TRUE(draft->GetIntersectCollection().CreateIntersect(crossing));
    Draw({"Crossed", {{0, 0}, {100, 0}}, {{0, 0, 100, 0}}, {100.0, 102.0}, {}});
    CPlanModel profile;
    CProfInfo info;
    ASSERT_TRUE(CPlanModelBuilder().BuildProfileModel(complete, edges, points, profile, info));
    ASSERT_EQ(profile.GetIntersects().size(), 1u);
    // 40 drawing units at 1:500; the ground there would be 100.8.
    EXPECT_NEAR(profile.GetIntersects()[0].GetProfPos().x, 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(profile.GetIntersects()[0].GetProfPos().y, 95.25);
}

}  // namespace
