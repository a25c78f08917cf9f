/*
 * Checks the viewport's eye coordinates, first on views built directly from a camera and then on
 * contexts made by DrawInViewport from objects in a database. Most expectations follow the
 * eye-to-model matrix: its origin is the target, and its axes are the screen's right, the screen's
 * up and the direction towards the viewer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Viewport.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/gi/ViewportDraw.h"

namespace {

using platform::gi::DrawInViewport;
using platform::gi::ViewportDraw;
using platform::gi::ViewportView;

// Wraps the interface's output parameter so that the matrix can be used inside an expression.
AcGeMatrix3d EyeToModel(const AcGiViewport& view) {
    AcGeMatrix3d matrix;
    view.getEyeToModelTransform(matrix);
    return matrix;
}

TEST(ViewportView, APlanViewWithoutTwistIsTheWorldFrame) {
    const ViewportView plan(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 0.0);
    EXPECT_TRUE(EyeToModel(plan).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(ViewportView, EyeAxesFollowTheCameraAndTheTwist) {
    const AcGePoint3d target(5, 6, 7);
    // The direction has length 2 on purpose: the resulting Z axis must still be of unit length.
    const ViewportView view(target, AcGeVector3d(0, 0, 2), std::numbers::pi / 2);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    EyeToModel(view).getCoordSystem(origin, x, y, z);
    EXPECT_EQ(origin, target);
    // A picture turned a quarter counter-clockwise shows model -Y to the right.
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d(0, -1, 0)));
    // Y is Z cross X, and (0, 0, 1) x (0, -1, 0) gives (1, 0, 0).
    EXPECT_TRUE(y.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(z.isEqualTo(AcGeVector3d::kZAxis));

    // Here the viewer stands on the -Y side, so model X runs to the right and model Z runs up the
    // screen.
    const ViewportView fromFront(AcGePoint3d::kOrigin, AcGeVector3d(0, -1, 0), 0.0);
    EyeToModel(fromFront).getCoordSystem(origin, x, y, z);
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(y.isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST(ViewportView, ModelToEyeUndoesEyeToModel) {
    // An oblique direction, an offset target and a twist together leave no axis in its world
    // position, so a wrong inverse could not pass by chance.
    const ViewportView view(AcGePoint3d(1, 2, 3), AcGeVector3d(1, -1, 1), 0.4);
    AcGeMatrix3d toEye;
    view.getModelToEyeTransform(toEye);
    EXPECT_TRUE((toEye * EyeToModel(view)).isEqualTo(AcGeMatrix3d::kIdentity));
}

// Each test gets a fixture of its own, and with it a fresh database.
class DrawingIntoViewports : public testing::Test {
protected:
    AcDbDatabase db;
};

TEST_F(DrawingIntoViewports, ASheetViewportGivesItsViewAndDatabase) {
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> paper(db.paperSpaceId(), AcDb::kForWrite);
        auto* viewport = new AcDbViewport;
        viewport->setViewTarget(AcGePoint3d(10, 0, 0));
        viewport->setTwistAngle(std::numbers::pi);
        ASSERT_EQ(paper->appendAcDbEntity(id, viewport), Acad::eOk);
        viewport->close();
    }
    std::unique_ptr<ViewportDraw> draw;
    ASSERT_EQ(DrawInViewport(id, true, draw), Acad::eOk);
    EXPECT_EQ(draw->viewportObjectId(), id);
    EXPECT_TRUE(draw->context()->isPlotGeneration());
    EXPECT_EQ(draw->context()->database(), &db);
    AcGeVector3d right = AcGeVector3d::kXAxis;
    // A twist of pi turns the picture upside down, so the screen's right is model -X. A vector
    // ignores the target's offset, which the eye origin below picks up.
    EXPECT_TRUE(right.transformBy(EyeToModel(draw->viewport())).isEqualTo(AcGeVector3d(-1, 0, 0)));
    AcGePoint3d eyeOrigin = AcGePoint3d::kOrigin;
    EXPECT_EQ(eyeOrigin.transformBy(EyeToModel(draw->viewport())), AcGePoint3d(10, 0, 0));
}

TEST_F(DrawingIntoViewports, ATiledViewportGivesItsRecordsView) {
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbViewportTable> table(db.viewportTableId(), AcDb::kForWrite);
        auto* record = new AcDbViewportTableRecord;
        record->setName(L"*Active");
        record->setViewDirection(AcGeVector3d(0, -1, 0));
        ASSERT_EQ(table->add(id, record), Acad::eOk);
        record->close();
    }
    std::unique_ptr<ViewportDraw> draw;
    ASSERT_EQ(DrawInViewport(id, false, draw), Acad::eOk);
    EXPECT_FALSE(draw->context()->isPlotGeneration());
    AcGeVector3d up = AcGeVector3d::kYAxis;
    // Seen from the -Y side, the screen's up direction is model Z.
    EXPECT_TRUE(up.transformBy(EyeToModel(draw->viewport())).isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(DrawingIntoViewports, OtherObjectsAndMissingOnesAreRefused) {
    std::unique_ptr<ViewportDraw> draw;
    EXPECT_EQ(DrawInViewport(db.layerTableId(), false, draw), Acad::eWrongObjectType);
    // Only failure is asked for here, since the status comes from opening the null id.
    EXPECT_NE(DrawInViewport(AcDbObjectId(), false, draw), Acad::eOk);
    // Neither refusal may leave a context behind.
    EXPECT_EQ(draw, nullptr);
}

}  // namespace
