// What the kinds break into and the points they are dragged by: curves of polylines (arcs from
// bulges in both senses, segments of no length left out), texts of multiline texts, the
// parts of blocks and hatch loops, and the kinds that do not break up.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Polyline3d.h"
#include "platform/db/entities/Text.h"

namespace {

using Parts = std::vector<std::unique_ptr<AcDbEntity>>;

// Takes ownership of what explode hands back as raw pointers, so parts are freed even when a later
// check fails. A status other than the expected one is reported but does not stop the test.
Parts Explode(const AcDbEntity& entity, Acad::ErrorStatus expected = Acad::eOk) {
    AcDbVoidPtrArray made;
    EXPECT_EQ(entity.explode(made), expected);
    Parts parts;
    for (void* part : made) parts.emplace_back(static_cast<AcDbEntity*>(part));
    return parts;
}

// Returns the grips in the order the entity gives them, since callers compare by position. Each
// point must come with one snap mode, and no ids are expected.
std::vector<AcGePoint3d> Grips(const AcDbEntity& entity, std::vector<int>* modes = nullptr) {
    AcGePoint3dArray points;
    AcDbIntArray snaps;
    AcDbIntArray ids;
    EXPECT_EQ(entity.getGripPoints(points, snaps, ids), Acad::eOk);
    EXPECT_EQ(points.length(), snaps.length());
    EXPECT_TRUE(ids.isEmpty());
    if (modes != nullptr) modes->assign(snaps.begin(), snaps.end());
    return std::vector<AcGePoint3d>(points.begin(), points.end());
}

// Compares point by point within 1e-9. The size check has to be fatal because the loop indexes
// both vectors; it leaves this helper only, and the calling test goes on.
void ExpectPoints(const std::vector<AcGePoint3d>& found, const std::vector<AcGePoint3d>& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i].distanceTo(expected[i]), 0.0, 1e-9)
            << i << ": " << found[i].x << "," << found[i].y;
}

TEST(ExplodeGrips, LinesArcsCirclesAndTextsDoNotBreakUpAndGiveTheirGrips) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 4, 0));
    const AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, std::numbers::pi / 2);
    const AcDbCircle circle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 1.0);
    AcDbText text(AcGePoint3d(3, 4, 0), L"т");
    // Kinds that do not break up must report eNotApplicable and also leave the array empty.
    for (const AcDbEntity* entity : std::vector<const AcDbEntity*>{&line, &arc, &circle, &text})
        EXPECT_TRUE(Explode(*entity, Acad::eNotApplicable).empty());
    std::vector<int> modes;
    ExpectPoints(Grips(line, &modes), {{0, 0, 0}, {5, 2, 0}, {10, 4, 0}});
    EXPECT_EQ(modes, (std::vector<int>{AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeEnd}));
    // The middle of a quarter arc of radius 2 is at 45 degrees, where both coordinates are 2 * cos
    // 45 = sqrt 2. An arc's grips are start, middle, end and centre.
    const double h = std::sqrt(2.0);
    ExpectPoints(Grips(arc), {{2, 0, 0}, {h, h, 0}, {0, 2, 0}, {0, 0, 0}});
    // The centre comes first, then the four quadrant points counter-clockwise from the x
    // direction.
    ExpectPoints(Grips(circle), {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {4, 5, 0}, {5, 4, 0}});
    ExpectPoints(Grips(text), {{3, 4, 0}});
}

TEST(ExplodeGrips, APolylineGivesLinesAndArcsOfItsSegmentsWithItsProperties) {
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    polyline.addVertexAt(1, AcGePoint2d(10, 0), 1.0);    // a half circle up, counter-clockwise
    polyline.addVertexAt(2, AcGePoint2d(10, 10), -1.0);  // and one clockwise
    polyline.addVertexAt(3, AcGePoint2d(10, 20));
    polyline.addVertexAt(4, AcGePoint2d(10, 20));  // no length: left out
    polyline.setColorIndex(3);
    const Parts parts = Explode(polyline);
    // Five vertices make four segments, and the last has no length, so three parts remain: a line
    // and two arcs.
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_NE(AcDbLine::cast(parts[0].get()), nullptr);
    const auto* up = AcDbArc::cast(parts[1].get());
    const auto* down = AcDbArc::cast(parts[2].get());
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(parts[2]->colorIndex(), 3);
    ExpectPoints(Grips(*up), {{10, 0, 0}, {15, 5, 0}, {10, 10, 0}, {10, 5, 0}});
    // A clockwise segment is the counter-clockwise arc from its end back to its start.
    ExpectPoints(Grips(*down), {{10, 20, 0}, {5, 15, 0}, {10, 10, 0}, {10, 15, 0}});
    // The polyline's own grips are its vertices, without midpoints, and here the repeated vertex
    // is not dropped.
    ExpectPoints(Grips(polyline), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 20, 0}, {10, 20, 0}});
    // One vertex has no segment at all, which is an error and not an empty success.
    AcDbPolyline single;
    single.addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_TRUE(Explode(single, Acad::eDegenerateGeometry).empty());
}

TEST(ExplodeGrips, A3dPolylineGivesItsSegmentsAsLines) {
    AcGePoint3dArray vertices;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 5)})
        vertices.append(p);
    // The last argument closes the polyline, so three vertices make three segments. The first
    // joins two equal points and is left out, which leaves two lines.
    const AcDb3dPolyline polyline(AcDb::k3dSimplePoly, vertices, true);
    const Parts parts = Explode(polyline);
    ASSERT_EQ(parts.size(), 2u);
    // The closing segment runs from the last vertex back to the first, so its middle is (1.5, 2,
    // 2.5).
    ExpectPoints(Grips(*parts[1]), {{3, 4, 5}, {1.5, 2, 2.5}, {0, 0, 0}});
}

TEST(ExplodeGrips, AMultilineTextGivesATextForEachLine) {
    AcDbMText text;
    text.setLocation(AcGePoint3d(0, 10, 0));
    text.setTextHeight(2.0);
    // \P is the paragraph break of multiline text and must not show up in either part.
    text.setContents(L"раз\\Pдва");
    const Parts parts = Explode(text);
    ASSERT_EQ(parts.size(), 2u);
    const auto* first = AcDbText::cast(parts[0].get());
    const auto* second = AcDbText::cast(parts[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->textStringConst(), L"раз");
    // The location is the top of the text and a part's position is on its baseline, so the first
    // line sits one height lower: 10 - 2 = 8.
    EXPECT_NEAR(first->position().y, 8.0, 1e-9);
    // Lines are 5/3 of the text height apart: 2 * 5 / 3 is about 3.33, which puts the second at
    // about 4.67.
    EXPECT_NEAR(second->position().y, 8.0 - 2.0 * 5.0 / 3.0, 1e-9);
    EXPECT_EQ(Grips(text).front(), AcGePoint3d(0, 10, 0));
}

TEST(ExplodeGrips, AHatchGivesTheEdgesOfItsLoopsAndItsCentre) {
    AcDbHatch hatch;
    AcGePoint2dArray square;
    for (const AcGePoint2d& p :
         {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 2), AcGePoint2d(0, 2)})
        square.append(p);
    // The bulge array is empty, so all sides are straight. The loop is not closed by a repeated
    // point; the hatch supplies the last side itself.
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, square, AcGeDoubleArray()), Acad::eOk);
    const Parts parts = Explode(hatch);
    ASSERT_EQ(parts.size(), 4u);
    // The fourth edge is that closing side, from (0, 2) back to (0, 0).
    ExpectPoints(Grips(*parts[3]), {{0, 2, 0}, {0, 1, 0}, {0, 0, 0}});
    // A hatch has a single grip, here the middle of the 4 by 2 rectangle.
    ExpectPoints(Grips(hatch), {{2, 1, 0}});
}

}  // namespace
