// Extents in the world of entities placed in a user frame turned by 30°: each must be the box
// of what it shows, not the grown box of a turned frame.

#include <cmath>
#include <numbers>

#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/raster/Wipeout.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

constexpr double kTurn = std::numbers::pi / 6;

class TurnedExtents : public dbtest::DrawingTest {
protected:
    TurnedExtents() {
        EXPECT_EQ(
            db->setUcs(AcGePoint3d(100, 50, 0), AcGeVector3d(std::cos(kTurn), std::sin(kTurn), 0),
                       AcGeVector3d(-std::sin(kTurn), std::cos(kTurn), 0)),
            Acad::eOk);
        EXPECT_TRUE(acdbUcsMatrix(ucs, db.get()));
    }

    AcGePoint3d world(double x, double y) const { return ucs * AcGePoint3d(x, y, 0); }

    static AcDbExtents ExtentsOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        AcDbExtents box;
        EXPECT_EQ(entity->getGeomExtents(box), Acad::eOk);
        return box;
    }

    static void ExpectBox(const AcDbExtents& box, const AcGePoint3d& low, const AcGePoint3d& high) {
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(box.minPoint()[axis], low[axis], 1e-9) << axis;
            EXPECT_NEAR(box.maxPoint()[axis], high[axis], 1e-9) << axis;
        }
    }

    AcGeMatrix3d ucs;
};

// A round wipeout of 37 points (every 10°, the first again) on a square frame turned with
// the user frame: its box is the circle's.
TEST_F(TurnedExtents, AWipeoutCoversItsBoundary) {
    auto* wipeout = new AcDbWipeout;
    ASSERT_TRUE(wipeout->setOrientation(world(-50, -50), ucs * AcGeVector3d(100, 0, 0),
                                        ucs * AcGeVector3d(0, 100, 0)));
    AcGePoint2dArray boundary;
    for (int step = 0; step <= 36; ++step) {
        const double angle = step * std::numbers::pi / 18;
        boundary.append(AcGePoint2d(0.5 * std::cos(angle), -0.5 * std::sin(angle)));
    }
    ASSERT_EQ(wipeout->setClipBoundary(AcDbRasterImage::kPoly, boundary), Acad::eOk);
    const AcGePoint3d centre = world(0, 0);
    ExpectBox(ExtentsOf(add(wipeout)), centre - AcGeVector3d(50, 50, 0),
              centre + AcGeVector3d(50, 50, 0));
}

// A circle in a block inserted with the user frame's turn.
TEST_F(TurnedExtents, ABlockReferenceMeasuresItsPartsWhereTheyAre) {
    const AcDbObjectId block = dbtest::AddBlock(*db, L"Ring", AcGePoint3d::kOrigin);
    dbtest::AddEntity(block, new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5));
    auto* reference = new AcDbBlockReference(world(0, 0), block);
    ASSERT_EQ(reference->setRotation(kTurn), Acad::eOk);
    const AcGePoint3d centre = world(10, 0);
    ExpectBox(ExtentsOf(add(reference)), centre - AcGeVector3d(5, 5, 0),
              centre + AcGeVector3d(5, 5, 0));
}

// A dimension along the user frame's X axis: its box holds its lines and its text.
TEST_F(TurnedExtents, ADimensionCoversItsPicture) {
    auto* dimension = new AcDbRotatedDimension(
        kTurn, world(0, 0), world(30, 0), world(0, -10), nullptr,
        platform::db::FindRecord(db.get(), platform::db::TableKind::kDimStyle, L"Standard"));
    const AcDbObjectId id = add(dimension);
    {
        AcDbObjectPointer<AcDbRotatedDimension> added(id, AcDb::kForWrite);
        ASSERT_EQ(added->recomputeDimensionBlock(), Acad::eOk);
        EXPECT_NEAR(added->measurement(), 30.0, 1e-9);
    }
    const AcDbExtents box = ExtentsOf(id);
    AcDbExtents lines;
    for (const AcGePoint3d& corner : {world(0, 0), world(30, 0), world(0, -10), world(30, -10)})
        lines.addPoint(corner);
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_LE(box.minPoint()[axis], lines.minPoint()[axis] + 1e-9);
        EXPECT_GE(box.maxPoint()[axis], lines.maxPoint()[axis] - 1e-9);
    }
    // The text of height 2.5 leans left of the line by its height at most.
    EXPECT_LT(lines.minPoint().x - box.minPoint().x, 2.5);
}

}  // namespace
