/*
 * Checks the measuring of contours made of line and arc pieces, then the marks a terrain model
 * gives along one. The first tests compare lengths, points at a distance and crossings with plain
 * geometry. The last draws two plane surfaces through the fixture, passes a contour and a step to
 * the model in a task, and holds each mark's height against the plane it belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ge/CircArc2d.h"
#include "terrain/contour/ContourMarks.h"
#include "terrain/model/Dtm.h"
#include "terrain/tests/TerrainDrawing.h"

namespace {

using dtmtest::Plane;

// The array takes pointers to non-const, hence the cast; the pieces must follow one another end to
// start in the order given.
AcGeCompositeCurve2d Contour(const std::vector<const AcGeCurve2d*>& pieces) {
    AcGeVoidPointerArray list;
    for (const AcGeCurve2d* piece : pieces) list.append(const_cast<AcGeCurve2d*>(piece));
    return AcGeCompositeCurve2d(list);
}

TEST(ContourMeasure, AStraightContourOfTenWithStepFourGivesThreePoints) {
    const AcGeLineSeg2d first(AcGePoint2d(0, 0), AcGePoint2d(6, 0));
    const AcGeLineSeg2d second(AcGePoint2d(6, 0), AcGePoint2d(6, 4));
    const AcGeCompositeCurve2d contour = Contour({&first, &second});
    EXPECT_DOUBLE_EQ(dtm::ContourLength(contour), 10.0);
    AcGePoint2dArray points;
    dtm::RegularPointsAlongContour(4.0, contour, points);
    ASSERT_EQ(points.length(), 3);
    // Stations 0, 4 and 8 fit into the length of 10, and 12 does not. The first piece is 6 long,
    // so station 8 falls 2 up the second.
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(4, 0)));
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint2d(6, 2)));
    EXPECT_NEAR(dtm::ContourLengthAt(contour, AcGePoint2d(6, 3)).value(), 9.0, 1e-9);
    EXPECT_FALSE(dtm::ContourLengthAt(contour, AcGePoint2d(3, 3)).has_value());
    EXPECT_EQ(dtm::ContourLength(AcGeCompositeCurve2d()), -1.0);
}

TEST(ContourMeasure, AnArcNotStartingAtAngleNoughtIsWalkedFromItsStart) {
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 2.0, std::numbers::pi / 2, std::numbers::pi);
    const AcGeCompositeCurve2d contour = Contour({&arc});
    AcGePoint2d point;
    // On radius 2 a length of pi/2 turns through pi/4, so the walk goes from pi/2 to 3pi/4.
    ASSERT_TRUE(dtm::PointAtContourLength(contour, std::numbers::pi / 2, point));
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(-std::sqrt(2.0), std::sqrt(2.0))))
        << point.x << "," << point.y;
}

TEST(ContourMeasure, AnArcMeetingASideTwiceGivesBothPoints) {
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 2.0, 0.0, std::numbers::pi);
    AcGePoint2dArray points;
    ASSERT_TRUE(dtm::ContourIntersections(
        Contour({&arc}), AcGeLineSeg2d(AcGePoint2d(-5, 1), AcGePoint2d(5, 1)), points));
    EXPECT_EQ(points.length(), 2);
}

class ContourMarks : public dtmtest::TerrainDrawing {};

TEST_F(ContourMarks, CollectLoadsTheListsAndGivesCrossingAndStepMarksOnTheSurfaces) {
    const Plane red{100, 0.1, 0.2}, black{90, -0.05, 0.3};
    AddGrid(L"red", red, 0, 0, 3, 3, 10);
    AddGrid(L"black", black, 0, 0, 3, 3, 10);
    const AcGeLineSeg2d line(AcGePoint2d(1, 3), AcGePoint2d(27, 14));
    dtm::CDTMTask task;
    task.SetGeometry(Contour({&line}));
    task.SetStep(5.0);
    dtm::CDtm model;
    model.SetTask(task);
    std::vector<dtm::MarkPoint> marks;
    ASSERT_TRUE(model.Collect({L"red"}, {L"black"}, marks, true));
    int crossings = 0, steps = 0;
    for (const dtm::MarkPoint& mark : marks) {
        const Plane& plane = mark.isProject ? red : black;
        EXPECT_NEAR(mark.point.z, plane.At(mark.point.x, mark.point.y), 1e-6);
        crossings += mark.kind == 1;
        steps += mark.kind == 4;
    }
    EXPECT_GT(crossings, 4);
    // The line is about 28.2 long, so a step of 5 gives six stations, 0 to 25, and twelve marks on
    // two surfaces.
    EXPECT_GE(steps, 10);
    double mark = 0;
    EXPECT_TRUE(model.GetMark(AcGePoint2d(5, 5), mark, true));
}

}  // namespace
