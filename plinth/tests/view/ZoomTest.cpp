/*
 * Runs the zoom functions against a view of 800 by 600 pixels and checks the centre, height and
 * other fields they leave in the session variables. The fixture sets a default view before each
 * test and puts the session back afterwards, since that state is global and outlives a test.
 * Results are read through Current(), whose centre is in world coordinates, or through Centre(),
 * which goes by VIEWCTR and so by the current UCS; the two differ once a UCS is set.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/GrDraw.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/Zoom.h"

namespace {

using platform::ed::sessionVariables;
using platform::ed::View;

class Zoom : public DocumentSession {
protected:
    Zoom() {
        sessionVariables().view = View();
        sessionVariables().view.widthPixels = 800;
        sessionVariables().view.heightPixels = 600;
        platform::ed::regenerateView();
    }
    ~Zoom() override {
        sessionVariables().view = View();
        // The layout test sets CVPORT to 1, so it goes back to 2 here for whichever test runs
        // next.
        sessionVariables().cvport = 2;
        platform::ed::regenerateView();
    }

    static const View& Current() { return sessionVariables().view; }

    // VIEWCTR: the centre in the current UCS.
    static AcGePoint3d Centre() {
        AcGePoint3d centre;
        EXPECT_EQ(cmnCommonFuncs::getSysVar(L"VIEWCTR", centre), Acad::eOk);
        return centre;
    }
};

struct BestSizeCase {
    AcGePoint3d low;
    AcGePoint3d high;
    // Expected view height: the longest side of the box, or the least side of 50 when the box is
    // smaller than that.
    double side;
    // In the current UCS, with z 0 even for the box lying at z 3.
    AcGePoint3d centre;
};

TEST_F(Zoom, BestSizeShowsASquareAtLeastTheLeastSide) {
    const std::vector<BestSizeCase> cases = {
        {{0, 0, 0}, {10, 4, 0}, 50, {5, 2, 0}},
        {{100, 200, 0}, {180, 220, 0}, 80, {140, 210, 0}},
        {{7, 8, 0}, {7, 8, 0}, 50, {7, 8, 0}},
        {{-30, -10, 3}, {30, 10, 3}, 60, {0, 0, 0}},
    };
    for (const BestSizeCase& c : cases) {
        // Clears the vectors of the case before, so that the six counted below are this call's
        // alone.
        platform::ed::regenerateView();
        cmnAcadDB::zoomBestSize(AcDbExtents(c.low, c.high), 50, 3, true);
        EXPECT_NEAR(Current().height, c.side, 1e-9);
        EXPECT_TRUE(Centre().isEqualTo(c.centre)) << Centre().x << "," << Centre().y;
        const std::vector<platform::ed::DrawnVector>& drawn = platform::ed::drawnVectors();
        ASSERT_EQ(drawn.size(), 6u);  // the frame of the box, then the cross of the square
        EXPECT_EQ(drawn[0].color, 3);
        // The frame stands 2 units outside the box: for the box starting at 100,200 it begins at
        // 98,198.
        EXPECT_DOUBLE_EQ(drawn[0].from[0], c.low.x - 2);
        EXPECT_DOUBLE_EQ(drawn[0].from[1], c.low.y - 2);
        EXPECT_EQ(drawn[4].color, 1);
        // The cross ends 1 unit inside the square: for centre 140,210 and side 80 its first stroke
        // starts at x 101 and ends at y 249.
        EXPECT_NEAR(drawn[4].from[0], c.centre.x - c.side / 2 + 1, 1e-9);
        EXPECT_NEAR(drawn[4].to[1], c.centre.y + c.side / 2 - 1, 1e-9);
    }
    platform::ed::regenerateView();
    // With the last argument false the two strokes of the cross are not drawn, which leaves the
    // four sides of the frame.
    cmnAcadDB::zoomBestSize(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), 5, -1, false);
    EXPECT_EQ(platform::ed::drawnVectors().size(), 4u);
}

TEST_F(Zoom, BoxesAreInTheUserCoordinates) {
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(100, 50, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    // The box runs 40 along the user's X, which is the world's Y, and 10 along the user's Y.
    cmnAcadDB::zoom(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 10, 0)));
    // The user centre 20,5 lies 20 along the world's Y and 5 against its X from the origin 100,50,
    // which gives 95,70.
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(95, 70, 0)));
    EXPECT_NEAR(Current().height, 40, 1e-9);
    EXPECT_TRUE(Centre().isEqualTo(AcGePoint3d(20, 5, 0)));
}

TEST_F(Zoom, CentrePointKeepsTheHeight) {
    // An odd height set beforehand shows that zooming to a point moves the centre only.
    sessionVariables().view.height = 123;
    cmnAcadDB::zoom(AcGePoint2d(-5, 17));
    EXPECT_EQ(Current().height, 123);
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(-5, 17, 0)));
}

TEST_F(Zoom, TheViewKeepsTheCurrentTwistAndTarget) {
    AcDbViewTableRecord start;
    start.setCenterPoint(AcGePoint2d(0, 0));
    start.setHeight(10);
    start.setViewTwist(std::numbers::pi / 2);
    start.setTarget(AcGePoint3d(10, 0, 0));
    start.setLensLength(35);
    start.setFrontClipDistance(4);
    start.setBackClipDistance(-4);
    ASSERT_EQ(acedSetCurrentView(&start, nullptr), Acad::eOk);
    cmnAcadDB::zoom(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 30, 0)));
    // Turned a quarter, the box's 30 along the world's Y lies across the screen.
    EXPECT_NEAR(Current().height, 10, 1e-9);
    // Neither the twist nor the target at 10,0 shifts the centre from the middle of the box.
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(5, 15, 0)));
    EXPECT_NEAR(Current().twist, std::numbers::pi / 2, 1e-12);
    EXPECT_TRUE(Current().target.isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(Current().lensLength, 35);
    EXPECT_EQ(Current().frontClip, 4);
    EXPECT_EQ(Current().backClip, -4);
    EXPECT_FALSE(Current().paperspace);
}

TEST_F(Zoom, LayoutPaperGetsAPaperViewWithoutClipping) {
    // Not zero beforehand, so the zero checked below shows that the clipping was dropped.
    sessionVariables().view.frontClip = 4;
    ASSERT_EQ(db()->setTilemode(false), Acad::eOk);
    // CVPORT 1 is the layout's own paper; a higher number would be a viewport looking into the
    // model.
    ASSERT_TRUE(cmnCommonFuncs::setSysVar(L"CVPORT", 1));
    cmnAcadDB::zoom(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(420, 297, 0)));
    EXPECT_TRUE(Current().paperspace);
    EXPECT_EQ(Current().frontClip, 0);
    EXPECT_EQ(Current().backClip, 0);
    AcDbViewTableRecord view;
    ASSERT_EQ(acedGetCurrentView(view), Acad::eOk);
    EXPECT_TRUE(view.isPaperspaceView());
}

TEST_F(Zoom, AllShowsTheDrawingsExtents) {
    addEntity(new AcDbLine(AcGePoint3d(-10, 0, 0), AcGePoint3d(30, 0, 0)));
    addEntity(new AcDbCircle(AcGePoint3d(0, 100, 0), AcGeVector3d::kZAxis, 20));
    cmnAcadDB::zoomAll();
    // The circle spans -20 to 20 in x and 80 to 120 in y, so together with the line the extents
    // run from -20,0 to 30,120, centred on 5,60.
    EXPECT_NEAR(Current().height, 120, 1e-9);
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(5, 60, 0)));
}

TEST_F(Zoom, EntityIsShownAndLeftUnlit) {
    sessionVariables().view.height = 77;
    EXPECT_FALSE(cmnAcadDB::zoomEntity(AcDbObjectId::kNull));
    // A null id fails without touching the view.
    EXPECT_EQ(Current().height, 77);
    const AcDbObjectId line =
        addEntity(new AcDbLine(AcGePoint3d(1000, 0, 0), AcGePoint3d(1100, 20, 0)));
    ASSERT_TRUE(cmnAcadDB::zoomEntity(line));
    // The line's box is 100 by 20, and the height follows the longer side.
    EXPECT_NEAR(Current().height, 100, 1e-9);
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(1050, 10, 0)));
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Acad::eOk);
    EXPECT_FALSE(entity->isHighlighted());
}

TEST_F(Zoom, ObjectsExtentsGrowTheCallersBox) {
    AcDbExtents box;
    // No objects at all counts as success, so the return value alone does not say that the box
    // holds anything.
    EXPECT_TRUE(cmnAcadDB::GetObjectsExtents(box, AcArray<AcDbObjectId>()));
    EXPECT_TRUE(box.isEmpty());
    AcArray<AcDbObjectId> ids;
    ids.append(addEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0))));
    ids.append(AcDbObjectId::kNull);
    ids.append(addEntity(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(0, 50, 0))));
    EXPECT_FALSE(cmnAcadDB::GetObjectsExtents(box, ids));
    // The null id in the middle ends the walk: the box has already taken in the first line but not
    // the second.
    EXPECT_EQ(box, AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
    ids.removeAt(1);
    EXPECT_TRUE(cmnAcadDB::GetObjectsExtents(box, ids));
    // Both lines together: x runs from the second's -5 to the first's 10, and y up to the second's
    // 50.
    EXPECT_EQ(box, AcDbExtents(AcGePoint3d(-5, 0, 0), AcGePoint3d(10, 50, 0)));
}

}  // namespace
