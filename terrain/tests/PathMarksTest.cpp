/*
 * Checks the collecting of height marks along a path over triangulated surfaces. The fixture draws
 * two grids lying on known planes and loads them as design and existing ground, so the right
 * height of a mark can be computed anywhere on the path. Options reach the model through a task
 * that must be handed over with SetTask before marks are collected. Further tests compare
 * crossings over a separately written TIN with a script, and call the single steps, such as
 * thinning, filtering and composing the ground, with small hand-made input.
 */
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/StatusBarProgress.h"
#include "plinth/tests/OracleSupport.h"
#include "terrain/model/Dtm.h"
#include "terrain/path/PathMarks.h"
#include "terrain/path/PathSteps.h"
#include "terrain/tests/TerrainDrawing.h"

namespace {

using dtmtest::Plane;

geometry::polyline2d Path(std::initializer_list<AcGePoint2d> points) {
    geometry::polyline2d path;
    for (const AcGePoint2d& point : points) path.AddVertex(point, 0.0);
    return path;
}

dtm::MarkPoint Mark(double x, double y, double z, int kind = 4) {
    dtm::MarkPoint mark;
    mark.point = AcGePoint3d(x, y, z);
    mark.kind = kind;
    return mark;
}

class PathMarks : public dtmtest::TerrainDrawing {
protected:
    const Plane red{100, 0.1, 0.2};
    const Plane black{90, -0.05, 0.3};

    void SetUp() override {
        // The face corners lie on multiples of 10, which the sensitive radius test relies on when
        // it rounds to the nearest corner.
        AddGrid(L"red", red, 0, 0, 4, 4, 10);
        AddGrid(L"black", black, 0, 0, 4, 4, 10);
        // The first list names the design layers, whose marks have isProject set, the second the
        // existing ground.
        ASSERT_TRUE(model.Load({L"red"}, {L"black"}));
    }

    // Starts from an empty vector because GetMark adds to what it is given; the last argument
    // keeps the progress meter hidden.
    std::vector<dtm::MarkPoint> Collect(const geometry::polyline2d& path) {
        std::vector<dtm::MarkPoint> marks;
        EXPECT_TRUE(model.GetMark(path, marks, true));
        return marks;
    }

    dtm::CDtm model;
};

TEST(PathMarksFresh, AFreshModelGivesNoMarksAndTrue) {
    const dtm::CDtm model;
    std::vector<dtm::MarkPoint> marks;
    EXPECT_TRUE(model.GetMark(Path({AcGePoint2d(0, 0), AcGePoint2d(5, 5)}), marks, true));
    EXPECT_TRUE(marks.empty());
}

TEST_F(PathMarks, MarksLieOnTheSurfacesInStationOrderExistingFirst) {
    const auto path = Path({AcGePoint2d(1, 2), AcGePoint2d(23, 17), AcGePoint2d(35, 3)});
    const std::vector<dtm::MarkPoint> marks = Collect(path);
    ASSERT_GT(marks.size(), 10u);
    const auto firstDesign = std::find_if(marks.begin(), marks.end(),
                                          [](const dtm::MarkPoint& m) { return m.isProject; });
    ASSERT_NE(firstDesign, marks.end());
    EXPECT_TRUE(std::none_of(firstDesign, marks.end(),
                             [](const dtm::MarkPoint& m) { return !m.isProject; }));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const dtm::MarkPoint& mark = marks[i];
        const Plane& plane = mark.isProject ? red : black;
        EXPECT_NEAR(mark.point.z, plane.At(mark.point.x, mark.point.y), 1e-6) << i;
        EXPECT_EQ(mark.surface, CString(mark.isProject ? L"red" : L"black"));
        double distance = 0;
        EXPECT_TRUE(path.GetDistAtPoint(AcGePoint2d(mark.point.x, mark.point.y), distance)) << i;
        // Stations start again with the design marks, so neighbours are compared within one
        // surface. Equal stations may occur, equal marks may not.
        if (i > 0 && marks[i - 1].isProject == mark.isProject) {
            EXPECT_LE(marks[i - 1].station, mark.station);
            EXPECT_FALSE(marks[i - 1] == mark) << i;
        }
    }
    EXPECT_NEAR(marks.front().station, 0.0, 1e-12);
}

TEST_F(PathMarks, TheMarksAreTheSameOnOneTwoAndEightThreads) {
    const auto path = Path({AcGePoint2d(0.5, 0.5), AcGePoint2d(39, 21), AcGePoint2d(4, 38)});
    // The thread count outlasts this test, so it is put back for those that follow.
    const int threads = omp_get_max_threads();
    std::vector<std::vector<dtm::MarkPoint>> runs;
    for (int count : {1, 2, 8}) {
        omp_set_num_threads(count);
        runs.push_back(Collect(path));
    }
    omp_set_num_threads(threads);
    for (std::size_t run = 1; run < runs.size(); ++run) {
        ASSERT_EQ(runs[run].size(), runs[0].size());
        for (std::size_t i = 0; i < runs[0].size(); ++i) {
            // Compared exactly, without tolerance: the split of work between threads must not show
            // even in the last bit.
            EXPECT_EQ(runs[run][i].point, runs[0][i].point);
            EXPECT_EQ(runs[run][i].kind, runs[0][i].kind);
            EXPECT_EQ(runs[run][i].station, runs[0][i].station);
        }
    }
}

TEST_F(PathMarks, TwoCallsWithOneVectorAccumulateSortedAndThinned) {
    const auto path = Path({AcGePoint2d(1, 1), AcGePoint2d(25, 3)});
    const std::size_t once = Collect(path).size();
    std::vector<dtm::MarkPoint> marks;
    model.GetMark(path, marks, true);
    model.GetMark(path, marks, true);
    // The second call brings the same marks again, and thinning across the whole vector removes
    // them.
    EXPECT_EQ(marks.size(), once);
}

TEST_F(PathMarks, ThePointFormGivesOneSurfacesMarksInStationOrder) {
    const auto path = Path({AcGePoint2d(1, 1), AcGePoint2d(25, 3)});
    AcArray<AcGePoint3d> points;
    // This form must replace the contents: a leftover point at height -1 would fail the check
    // against the black plane.
    points.append(AcGePoint3d(-1, -1, -1));
    ASSERT_TRUE(model.GetMark(path, points, false, true));
    ASSERT_GT(points.length(), 2);
    for (int i = 0; i < points.length(); ++i) {
        EXPECT_NEAR(points[i].z, black.At(points[i].x, points[i].y), 1e-6);
        if (i > 0) {
            EXPECT_LT(points[i - 1].x, points[i].x);
        }
    }
}

TEST_F(PathMarks, AStepAddsRegularMarksAndAStepPastTheEndOnlyTheStart) {
    dtm::CDTMTask task;
    // From x = 1 a step of 4 gives 5, 9, 13 and 17; the next, 21, lies past the end at 20.5. Each
    // must occur once on each surface.
    task.SetStep(4.0);
    model.SetTask(task);
    const auto path = Path({AcGePoint2d(1, 2.5), AcGePoint2d(20.5, 2.5)});
    const auto marks = Collect(path);
    for (const bool design : {false, true})
        for (const double x : {5.0, 9.0, 13.0, 17.0})
            EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                                    [&](const dtm::MarkPoint& m) {
                                        return m.kind == 8 && m.isProject == design &&
                                               std::fabs(m.point.x - x) < 1e-9;
                                    }),
                      1)
                << design << " " << x;
    AcGePoint2dArray points;
    // A step of 100 exceeds the path's length of 19.5, which leaves the start; the path of one
    // vertex below gives no point at all.
    dtm::RegularPointsAlongPath(100.0, geometry::PolylineIndex(path), points);
    ASSERT_EQ(points.length(), 1);
    EXPECT_EQ(points[0], AcGePoint2d(1, 2.5));
    points.removeAll();
    dtm::RegularPointsAlongPath(1.0, geometry::PolylineIndex(Path({AcGePoint2d(3, 3)})), points);
    EXPECT_TRUE(points.isEmpty());
}

TEST_F(PathMarks, TheSensitiveRadiusReplacesOnlyTheKindsOfItsBitsNearFaceCorners) {
    const auto path = Path({AcGePoint2d(1, 1), AcGePoint2d(39, 2)});
    const auto plain = Collect(path);
    dtm::CDTMTask task;
    task.SetSensitiveRadius(3.0);
    // A set bit allows a kind to be replaced, but kinds 2 and 16 are not replaceable even so, and
    // this mask must change nothing.
    task.SetBitNotRemove(2 | 16);
    model.SetTask(task);
    const auto unchanged = Collect(path);
    ASSERT_EQ(unchanged.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(unchanged[i].kind, plain[i].kind);

    // Now marks of kind 4 within 3 of a face corner give way to marks of kind 2. Where the path
    // crosses x = 10, y is about 1.24, well within reach of the corner (10, 0).
    task.SetBitNotRemove(4);
    model.SetTask(task);
    const auto replaced = Collect(path);
    int replacements = 0;
    for (const dtm::MarkPoint& mark : replaced) {
        const Plane& plane = mark.isProject ? red : black;
        EXPECT_NEAR(mark.point.z, plane.At(mark.point.x, mark.point.y), 1e-6);
        const double cornerX = std::round(mark.point.x / 10) * 10;
        const double cornerY = std::round(mark.point.y / 10) * 10;
        const double toCorner = std::hypot(mark.point.x - cornerX, mark.point.y - cornerY);
        if (mark.kind == 4) {
            EXPECT_GT(toCorner, 3.0) << mark.point.x << "," << mark.point.y;
        }
        // Marks of kind 2 also stand at the path's ends, x = 1 and x = 39; the limits leave those
        // out so that replacements alone are counted.
        replacements += mark.kind == 2 && mark.point.x > 1.5 && mark.point.x < 38.5;
    }
    EXPECT_GT(replacements, 0);
}

TEST_F(PathMarks, APathInsideOneFaceHasOnlyVertexMarks) {
    const auto marks = Collect(Path({AcGePoint2d(6, 1), AcGePoint2d(8, 2)}));
    ASSERT_EQ(marks.size(), 4u);
    for (const auto& mark : marks) EXPECT_EQ(mark.kind, 2);
}

TEST_F(PathMarks, AProgressMeterShowsEachPhaseUnlessHidden) {
    std::vector<std::wstring> labels;
    platform::ed::SetProgressMeterObserver([&](const platform::ed::ProgressMeter& meter) {
        if (meter.shown) labels.push_back(meter.label);
    });
    std::vector<dtm::MarkPoint> marks;
    const auto path = Path({AcGePoint2d(1, 1), AcGePoint2d(25, 3)});
    model.GetMark(path, marks, true);
    EXPECT_TRUE(labels.empty());
    model.GetMark(path, marks, false);
    // The observer holds a reference to labels, so it is removed before the ASSERT below can leave
    // the function.
    platform::ed::SetProgressMeterObserver(nullptr);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], L"Analizing surface ");
    EXPECT_EQ(labels[1], L"Collect marks at surface red");
    EXPECT_EQ(labels[2], L"Finding clusters at surface red");
    EXPECT_FALSE(platform::ed::StatusBarProgressMeter().shown);
}

// The TIN comes from an independent writer, the crossings from shapely and the heights
// from a plane solve of the reader's own.
TEST(PathMarksOverAnIndependentTin, CrossingsAndHeightsAgreeWithShapelyAndNumpy) {
    kest::testing::TempFolder folder;
    const std::string drawing = (folder / "tin.dxf").string();
    AcDbDatabase database(false, true);
    ASSERT_NO_FATAL_FAILURE(dtmtest::OpenIndependentTin(drawing, database));
    dtm::CDtm model;
    EXPECT_TRUE(model.Load({L"design"}, {L"ground"}));
    const auto path = Path({AcGePoint2d(12.5, 20.25), AcGePoint2d(47.75, 61.5),
                            AcGePoint2d(80.125, 33.5), AcGePoint2d(55.5, 8.75)});
    std::vector<dtm::MarkPoint> marks;
    EXPECT_TRUE(model.GetMark(path, marks, true));
    // The database is a local object, so the global pointer is cleared before it is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    std::ostringstream json;
    json.precision(17);
    // These coordinates repeat the path above as text; change both together or the script measures
    // another path.
    json << "{\"path\": [[12.5, 20.25], [47.75, 61.5], [80.125, 33.5], [55.5, 8.75]], \"marks\": [";
    for (std::size_t i = 0; i < marks.size(); ++i)
        json << (i ? "," : "") << "{\"x\": " << marks[i].point.x << ", \"y\": " << marks[i].point.y
             << ", \"z\": " << marks[i].point.z << ", \"kind\": " << marks[i].kind
             << ", \"layer\": \"" << (marks[i].isProject ? "design" : "ground") << "\"}";
    json << "]}";
    EXPECT_GT(marks.size(), 20u);
    plinthtest::ExpectScriptAgrees("crossings_oracle.py", json.str(), {drawing});
}

TEST(PathSteps, NearFaceHoldsTheFaceAndAMillimetreAroundItsSides) {
    const dtm::FaceTriangle face{
        {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0)}};
    struct Case {
        double x, y;
        bool near;
    };
    // The long side is x + y = 10. The point (5.0005, 5.0005) lies about 0.0007 beyond it and
    // still counts, as does 0.0009 below the bottom side; 0.002 is too far.
    const Case cases[] = {{1, 1, true},       {5, 5, true},           {5, -0.0009, true},
                          {5, -0.002, false}, {5.0005, 5.0005, true}, {11, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(dtm::IsNearFace(face, AcGePoint2d(c.x, c.y)), c.near) << c.x << "," << c.y;
}

TEST(PathSteps, SamplesCloserThanANanometreToTheOneBeforeAreDropped) {
    // Sorted by distance, the sample at 1.0 + 1e-10 follows the one at 1.0 and goes; height 0 in
    // the result shows that the earlier one stays.
    std::vector<dtm::PathSample> samples{{AcGePoint3d(3, 0, 0), 3.0},
                                         {AcGePoint3d(1, 0, 0), 1.0},
                                         {AcGePoint3d(1, 0, 9), 1.0 + 1e-10},
                                         {AcGePoint3d(2, 0, 0), 2.0}};
    dtm::SortAndThinSamples(samples);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].point.z, 0.0);
    EXPECT_EQ(samples[2].distance, 3.0);
}

TEST(PathSteps, OverfallPointsDivideOnlyRisesAboveTheOverfall) {
    AcGePoint2dArray points;
    // The first rise equals the overfall of 1.0 and is not divided. The second, 2.5, exceeds it:
    // its run from 3 to 6 is cut into three parts of 1, giving 3, 4 and 5 with the start included
    // and the end left out.
    dtm::OverfallPoints(1.0, {Mark(0, 0, 0), Mark(3, 0, 1.0), Mark(6, 0, 3.5)}, points);
    ASSERT_EQ(points.length(), 3);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint2d(3, 0)));
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(4, 0)));
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint2d(5, 0)));
}

TEST(PathSteps, TheTurnFilterDropsMarksOnAStraightGroundLine) {
    std::vector<dtm::MarkPoint> two{Mark(0, 0, 0), Mark(1, 0, 0)};
    dtm::FilterByTurnAngle(0.1, two);
    EXPECT_EQ(two.size(), 2u);
    // At x = 1 the line turns by about 0.01 radians, less than 0.1, so that mark goes. The sharp
    // bend at x = 2 stays, and so do both equal marks at x = 3, which leaves five.
    std::vector<dtm::MarkPoint> marks{Mark(0, 0, 0), Mark(1, 0, 0), Mark(2, 0, 0.01),
                                      Mark(3, 0, 1), Mark(3, 0, 1), Mark(4, 0, 1)};
    dtm::FilterByTurnAngle(0.1, marks);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[1].point.x, 2.0);
}

TEST(PathSteps, OnlyKindsOneFourAndEightWithTheirBitSetAreReplaceable) {
    struct Case {
        int kind, mask;
        bool replaceable;
    };
    // The kind is itself the bit looked for: 8 is contained in 12 (8 + 4), so it passes. Kinds 2
    // and 16 fail even with all five bits of 31 set.
    const Case cases[] = {{4, 4, true},   {4, 8, false},   {8, 12, true}, {1, 1, true},
                          {2, 31, false}, {16, 31, false}, {4, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(dtm::IsReplaceable(c.kind, c.mask), c.replaceable) << c.kind << " " << c.mask;
}

TEST(PathSteps, TheLayerLoadedFirstSuppliesAStretchBothCover) {
    std::vector<dtm::LayerClusters> clusters(2);
    clusters[0].name = L"first";
    clusters[1].name = L"second";
    // The first layer covers 2 to 6, so the second loses its points at 3 and 5 and keeps 8 and 9.
    // Its interval still begins at 6, not 8, so the stretch between the layers belongs to it.
    AcArray<AcGePoint3d> early, late;
    for (double x : {2.0, 4.0, 6.0}) early.append(AcGePoint3d(x, 0, 1));
    for (double x : {3.0, 5.0, 8.0, 9.0}) late.append(AcGePoint3d(x, 0, 2));
    clusters[0].clusters.push_back(early);
    clusters[1].clusters.push_back(late);
    const auto path = Path({AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    std::vector<dtm::LayerCover> composition;
    // The path lies on the x axis from 0, so a point's distance along it is its x.
    dtm::ComposeGround(
        10.0, [&](const AcGePoint2d& p) -> std::optional<double> { return p.x; }, clusters,
        composition);
    ASSERT_EQ(composition.size(), 2u);
    ASSERT_EQ(composition[1].intervals.size(), 1u);
    EXPECT_EQ(composition[1].intervals[0], std::make_pair(6.0, 9.0));
    ASSERT_EQ(clusters[1].clusters.size(), 1u);
    ASSERT_EQ(clusters[1].clusters[0].length(), 2);
    EXPECT_EQ(clusters[1].clusters[0][0].x, 8.0);
}

}  // namespace
