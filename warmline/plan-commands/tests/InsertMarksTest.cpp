// The marks of a 3D segment or triangle where it crosses trace segments, against the
// crossings shapely finds (mark_crossings_oracle.py); the profile lines of collected marks;
// marks repeated at one 3D point kept once.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/plan-commands/marks/CollectedMarks.h"
#include "warmline/plan-commands/marks/InsertMarks.h"
#include "warmline/plan-commands/tests/FolderScripts.h"

namespace {

// The first argument picks the script's mode: "cases" with a seed gives the case lines, "check"
// with two file paths compares the results with the crossings and answers "ok".
std::string Oracle(const std::vector<std::string>& arguments) {
    return plancommandstest::RunFolderScript("plan-commands", "mark_crossings_oracle.py",
                                             arguments);
}

// A case line's marks as the oracle reads them: their count, then x y z of each.
std::string MarksOfCase(const std::string& line) {
    // A line holds the kind, the number of trace segments, two plan points for each segment, and
    // then the 3D corners up to the end of the line.
    std::istringstream words(line);
    std::string kind;
    int count = 0;
    words >> kind >> count;
    AcGePoint2dArray ends;
    // Two ends for each segment: a count of 3 reads six points, and ends keeps them in pairs.
    for (int i = 0; i < 2 * count; ++i) {
        double x = 0.0;
        double y = 0.0;
        words >> x >> y;
        ends.append(AcGePoint2d(x, y));
    }
    std::vector<AcGePoint3d> corners;
    // Stops at the first triple that cannot be read in full. A segment case must bring two corners
    // and any other case three, as they are indexed below without a check.
    for (double x, y, z; words >> x >> y >> z;) corners.emplace_back(x, y, z);
    std::vector<dtm::MarkPoint> marks;
    if (kind == "segment")
        wl::plan::MarksAlongSegment(marks, ends, corners[0], corners[1], true);
    else
        wl::plan::MarksInTriangle(marks, ends, corners[0], corners[1], corners[2], false);
    std::ostringstream text;
    // 17 significant digits bring a double back unchanged, so the check sees the exact coordinates
    // and not rounded ones.
    text.precision(17);
    text << marks.size();
    for (const dtm::MarkPoint& mark : marks) {
        // The flag comes from the last argument of the calls above: true for the segment, false
        // for the triangle.
        EXPECT_EQ(mark.isProject, kind == "segment");
        text << ' ' << mark.point.x << ' ' << mark.point.y << ' ' << mark.point.z;
    }
    return text.str();
}

TEST(InsertMarks, SegmentsAndTrianglesGiveTheCrossingsShapelyFinds) {
    const kest::testing::TempFolder folder;
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        const std::string cases = Oracle({"cases", seed});
        std::istringstream lines(cases);
        std::string results;
        // One result line for each case line, in the same order, so that the two files can be
        // matched line by line.
        for (std::string line; std::getline(lines, line);) results += MarksOfCase(line) + "\n";
        kest::testing::WriteBytes(folder / "cases.txt", cases);
        kest::testing::WriteBytes(folder / "results.txt", results);
        EXPECT_EQ(
            Oracle({"check", (folder / "cases.txt").string(), (folder / "results.txt").string()}),
            "ok\n");
    }
}

TEST(InsertMarks, ATriangleWithoutAreaInPlanGivesNoMark) {
    AcGePoint2dArray ends;
    ends.append(AcGePoint2d(0, 5));
    ends.append(AcGePoint2d(10, 5));
    std::vector<dtm::MarkPoint> marks;
    // In plan the corners all lie on the line y = x, which the trace crosses at (5,5). A crossing
    // does exist, so the empty result comes from the missing area.
    wl::plan::MarksInTriangle(marks, ends, {0, 0, 1}, {10, 10, 2}, {5, 5, 3}, true);
    EXPECT_TRUE(marks.empty());
}

TEST(CollectedMarks, ProfileVerticesWalkThePlanAndRiseFromTheFirstLevel) {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(0, 0, 100));
    points.append(AcGePoint3d(3, 4, 101.5));
    points.append(AcGePoint3d(3, 10, 99));
    const AcGePoint2dArray vertices =
        wl::plan::MarkProfileVertices(points, AcGePoint2d(50, 20), 2.0);
    ASSERT_EQ(vertices.length(), 3);
    // x grows by the plan distance walked: 50, then 5 more for the step (3,4), then 6 more. y
    // starts at 20 - 2 = 18 and follows the level's difference from the first point: +1.5 gives
    // 19.5, -1 gives 17.
    EXPECT_EQ(vertices[0], AcGePoint2d(50, 18));
    EXPECT_EQ(vertices[1], AcGePoint2d(55, 19.5));
    EXPECT_EQ(vertices[2], AcGePoint2d(61, 17));
}

TEST(CollectedMarks, AMarkAtAPointKeptBeforeIsLeftOutAndTheSurfacesSplitInOrder) {
    std::vector<dtm::MarkPoint> marks(4);
    marks[0].point = {0, 0, 1};
    marks[1].point = {5, 0, 2};
    marks[1].isProject = true;
    marks[2].point = {0, 0, 1};
    marks[3].point = {9, 0, 3};
    const std::vector<dtm::MarkPoint> kept = wl::plan::WithoutRepeats(marks);
    // The third mark repeats the first and goes; the others keep their order, which puts (9,0,3)
    // last.
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[2].point, AcGePoint3d(9, 0, 3));
    AcArray<AcGePoint3d> black;
    AcArray<AcGePoint3d> red;
    wl::plan::SplitMarksBySurface(kept, black, red);
    // Marks with isProject go to red, the rest to black.
    ASSERT_EQ(black.length(), 2);
    EXPECT_EQ(black[1], AcGePoint3d(9, 0, 3));
    ASSERT_EQ(red.length(), 1);
}

}  // namespace
