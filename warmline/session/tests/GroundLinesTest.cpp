#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/testing/DbTestSupport.h"
#include "terrain/marks/GroundMark.h"
#include "terrain/model/Dtm.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/session/GroundLineBuilder.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using RunEnd = wl::CGroundLineBuilder::RunEnd;

struct Mark {
    const wchar_t* surface;
    double distance;
    double height;
};

struct Vertex {
    double x;
    double y;
};

using Lines = std::vector<std::pair<const wchar_t*, std::vector<Vertex>>>;

struct BuildCase {
    const char* name;
    RunEnd runEnd;
    std::vector<Mark> marks;
    Lines lines;
};

// Named in the test list by its name, not by its bytes.
void PrintTo(const BuildCase& buildCase, std::ostream* out) { *out << buildCase.name; }

// Marks in drawing units along the path at 1:500: a line's vertices are in metres, half.
const BuildCase kBuildCases[] = {
    // One A mark before the B run: the terrain model's run too short to keep goes with its
    // surface, the mark objects keep it.
    {"TerrainABB",
     RunEnd::kLongerThanTolerance,
     {{L"A", 0, 10}, {L"B", 40, 20}, {L"B", 60, 21}},
     {{L"B", {{20, 20}, {30, 21}}}}},
    {"MarksABB",
     RunEnd::kAnyVertex,
     {{L"A", 0, 10}, {L"B", 40, 20}, {L"B", 60, 21}},
     {{L"A", {{0, 10}}}, {L"B", {{20, 20}, {30, 21}}}}},
    // A surface met again keeps its first line.
    {"TerrainABA",
     RunEnd::kLongerThanTolerance,
     {{L"A", 0, 10},
      {L"A", 20, 11},
      {L"B", 40, 20},
      {L"B", 60, 21},
      {L"A", 80, 15},
      {L"A", 100, 16}},
     {{L"A", {{0, 10}, {10, 11}}}, {L"B", {{20, 20}, {30, 21}}}}},
    // The last run is kept only when it is longer than the tolerance.
    {"LastRunOfOneMark",
     RunEnd::kAnyVertex,
     {{L"A", 0, 10}, {L"A", 20, 11}, {L"B", 40, 20}},
     {{L"A", {{0, 10}, {10, 11}}}}},
    {"SameMarkTwice",
     RunEnd::kLongerThanTolerance,
     {{L"A", 30, 10}, {L"A", 30, 10}, {L"B", 40, 20}, {L"B", 40, 22}},
     {{L"B", {{20, 20}, {20, 22}}}}},
    {"NoMarks", RunEnd::kAnyVertex, {}, {}},
};

class GroundLineBuilding : public ::testing::TestWithParam<BuildCase> {};

void ExpectLines(const wl::GroundLines& got, const Lines& want) {
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [surface, vertices] : want) {
        SCOPED_TRACE(CString(surface));
        const auto found = got.find(surface);
        ASSERT_NE(found, got.end());
        ASSERT_EQ(found->second.GetVertexCount(), static_cast<int>(vertices.size()));
        for (int i = 0; i < found->second.GetVertexCount(); ++i) {
            AcGePoint2d point;
            double bulge = 1.0;
            ASSERT_TRUE(found->second.GetPointAt(i, point));
            ASSERT_TRUE(found->second.GetBulgeAt(i, bulge));
            EXPECT_NEAR(point.x, vertices[i].x, 1e-12) << i;
            EXPECT_NEAR(point.y, vertices[i].y, 1e-12) << i;
            EXPECT_EQ(bulge, 0.0);
        }
    }
}

TEST_P(GroundLineBuilding, GivesOneLinePerSurfaceRun) {
    wl::GroundLines lines;
    wl::CGroundLineBuilder builder(lines, 500, GetParam().runEnd);
    for (const Mark& mark : GetParam().marks) builder.Add(mark.surface, mark.distance, mark.height);
    builder.Finish();
    ExpectLines(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Runs, GroundLineBuilding, ::testing::ValuesIn(kBuildCases),
                         [](const ::testing::TestParamInfo<BuildCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GroundMarkAlongPath, OrdersBySurfaceNameThenByDistance) {
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(10, 0));
    points.append(AcGePoint2d(10, 10));
    const geometry::polyline2d path(points);
    const wl::CGroundMarkAlongPathLess less(path);
    auto at = [](const wchar_t* surface, double x, double y) {
        return dtm::CGroundMark(dtm::CGroundMark::Project, AcGePoint3d(x, y, 5), surface);
    };
    const dtm::CGroundMark bNear = at(L"B", 2, 0);
    const dtm::CGroundMark aFar = at(L"A", 10, 8);
    const dtm::CGroundMark aNear = at(L"A", 4, 0);
    const dtm::CGroundMark lower = at(L"a", 1, 0);
    const dtm::CGroundMark off = at(L"A", 5, 5);
    EXPECT_TRUE(less(&aFar, &bNear));
    EXPECT_FALSE(less(&bNear, &aFar));
    EXPECT_TRUE(less(&aNear, &aFar));
    EXPECT_FALSE(less(&aFar, &aNear));
    EXPECT_FALSE(less(&aNear, &aNear));
    // Ordinal and case-sensitive: "B" comes before "a".
    EXPECT_TRUE(less(&bNear, &lower));
    // Missing marks and marks off the path come before nothing and nothing before them.
    EXPECT_FALSE(less(nullptr, &aNear));
    EXPECT_FALSE(less(&aNear, nullptr));
    EXPECT_FALSE(less(&off, &aFar));
    EXPECT_FALSE(less(&aFar, &off));
}

// A plan whose design surface is 3D faces on the layers A and B along the path from (0,0)
// to (30,0), read by the terrain model of a session at 1:500.
class TerrainGroundLines : public ::testing::Test {
protected:
    ~TerrainGroundLines() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    void Open(const std::vector<std::string>& faces) {
        std::vector<std::string> args{(folder / "surfaces.dxf").string()};
        args.insert(args.end(), faces.begin(), faces.end());
        const dbtest::ProgramResult made = dbtest::RunScript("make_surfaces.py", args);
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        ASSERT_EQ(db->dxfIn(dbtest::Wide(folder / "surfaces.dxf").c_str()), Acad::eOk)
            << db->lastFileError();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        draft.GetCoordSystem().SetScale(500);
        ASSERT_TRUE(draft.SetDtmLayers({L"A", L"B"}, {}));
        path.append(AcGePoint2d(0, 0));
        path.append(AcGePoint2d(30, 0));
    }

    // The design marks of the surface along the path, in the terrain model's order.
    std::vector<dtm::MarkPoint> MarksOf(const wchar_t* surface) {
        std::vector<dtm::MarkPoint> marks;
        EXPECT_TRUE(draft.GetDtm().GetMark(geometry::polyline2d(path), marks, true));
        std::erase_if(marks, [&](const dtm::MarkPoint& mark) {
            return !mark.isProject || mark.surface != surface;
        });
        return marks;
    }

    const wltest::ScopedOption<bool> dynamic{L"mark-opt", L"use-dynamic-DTM", true};
    dbtest::TempFolder folder;
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false, true);
    wl::CWLDraft draft{L"c:\\work\\plan.dwg"};
    AcGePoint2dArray path;
};

// Two faces over the rectangle from (x0,-5) to (x1,5) at height z.
std::vector<std::string> Strip(const char* layer, double x0, double x1, double z) {
    auto corner = [z](double x, double y) {
        return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    };
    const std::string prefix = std::string(layer) + ":";
    return {prefix + corner(x0, -5) + ";" + corner(x1, -5) + ";" + corner(x1, 5),
            prefix + corner(x0, -5) + ";" + corner(x1, 5) + ";" + corner(x0, 5)};
}

TEST_F(TerrainGroundLines, OneMarkOfABeforeTheBRunGivesBAloneWithItsOwnMarks) {
    // A touches the path at its start only.
    std::vector<std::string> faces{"A:-5,-5,10;0,0,10;-5,5,10"};
    for (const std::string& face : Strip("B", 0, 31, 20)) faces.push_back(face);
    Open(faces);
    ASSERT_EQ(MarksOf(L"A").size(), 1U);
    const std::vector<dtm::MarkPoint> b = MarksOf(L"B");
    ASSERT_GE(b.size(), 2U);

    wl::GroundLines lines;
    ASSERT_TRUE(draft.GetGroundLines(path, lines, true));
    ASSERT_EQ(lines.size(), 1U);
    ASSERT_EQ(lines.count(L"B"), 1U);
    const geometry::polyline2d& line = lines.at(L"B");
    ASSERT_EQ(line.GetVertexCount(), static_cast<int>(b.size()));
    for (int i = 0; i < line.GetVertexCount(); ++i) {
        AcGePoint2d vertex;
        line.GetPointAt(i, vertex);
        EXPECT_NEAR(vertex.x, b[i].point.x / 2.0, 1e-9) << i;
        EXPECT_NEAR(vertex.y, 20.0, 1e-9) << i;
    }

    EXPECT_TRUE(draft.GetGroundLines(path, lines, false));
    EXPECT_TRUE(lines.empty());
}

TEST_F(TerrainGroundLines, ASurfaceMetAgainKeepsItsFirstRun) {
    std::vector<std::string> faces;
    for (const auto& strip :
         {Strip("A", -1, 10, 10), Strip("B", 11, 19, 20), Strip("A", 20, 31, 15)})
        faces.insert(faces.end(), strip.begin(), strip.end());
    Open(faces);

    wl::GroundLines lines;
    ASSERT_TRUE(draft.GetGroundLines(path, lines, true));
    ASSERT_EQ(lines.size(), 2U);
    // The second A run, at 15, is dropped; each line holds the marks of its surface's first
    // run, in metres along the path.
    for (const auto& [surface, height] : {std::pair{L"A", 10.0}, std::pair{L"B", 20.0}}) {
        SCOPED_TRACE(CString(surface));
        std::vector<dtm::MarkPoint> run = MarksOf(surface);
        std::erase_if(run, [&](const dtm::MarkPoint& mark) { return mark.point.z != height; });
        const geometry::polyline2d& line = lines.at(surface);
        ASSERT_GE(line.GetVertexCount(), 2);
        ASSERT_EQ(line.GetVertexCount(), static_cast<int>(run.size()));
        for (int i = 0; i < line.GetVertexCount(); ++i) {
            AcGePoint2d vertex;
            line.GetPointAt(i, vertex);
            EXPECT_NEAR(vertex.x, run[i].point.x / 2.0, 1e-9) << i;
            EXPECT_NEAR(vertex.y, height, 1e-9) << i;
        }
    }
}

TEST_F(TerrainGroundLines, WithoutTheTerrainModelTheMarkObjectsGiveTheLines) {
    Open(Strip("A", -1, 31, 10));
    const wltest::ScopedOption<bool> marks{L"mark-opt", L"use-dynamic-DTM", false};
    wl::GroundLines lines{{L"прежняя", geometry::polyline2d()}};
    // The drawing has no elevation mark objects.
    EXPECT_TRUE(draft.GetGroundLines(path, lines, true));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
