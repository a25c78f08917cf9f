#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using profiletest::FrameTest;

TEST_F(FrameTest, ADimensionBetweenTwoStationsMeasuresTheirDistanceInMetres) {
    const CProfView view = drawnView();
    AcDbObjectId dimId;
    ASSERT_TRUE(view.DrawDimLine(20.0, 120.0, dimId));
    AcDbObjectPointer<AcDbAlignedDimension> dimension(dimId, AcDb::kForRead);
    ASSERT_EQ(dimension.openStatus(), Acad::eOk);
    // 1:500 draws the 100 m as 200 units, 5 m above the base line at 1:50 as 100 units.
    EXPECT_TRUE(dimension->xLine1Point().isEqualTo(AcGePoint3d(1040, 2100, 0)));
    EXPECT_TRUE(dimension->xLine2Point().isEqualTo(AcGePoint3d(1240, 2100, 0)));
    EXPECT_TRUE(dimension->dimLinePoint().isEqualTo(AcGePoint3d(1140, 2100, 0)));
    EXPECT_NEAR(dimension->measurement() * dimension->dimlfac(), 100.0, 1e-9);
    EXPECT_NEAR(dimension->horizontalRotation(), 2.0 * std::numbers::pi, 1e-12);
}

TEST_F(FrameTest, ABlockIsTurnedWithTheProfileAboutItsInsertionPoint) {
    // The frame lies unturned, so the profile's axes are turned by hand.
    CProfView view = drawnView();
    view.GetProfInfo4M() = profiletest::FrameProfile(30.0);
    AcDbObjectId blockId;
    ASSERT_TRUE(view.CreateBlockRef(L"", profiletest::kFrameBlock, 50.0, 105.0, blockId));
    AcDbObjectPointer<AcDbBlockReference> reference(blockId, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    const AcGePoint2d expected = view.GetProfInfo().GetProfilePoint(50.0, 105.0);
    EXPECT_NEAR(reference->position().x, expected.x, 1e-9);
    EXPECT_NEAR(reference->position().y, expected.y, 1e-9);
    EXPECT_NEAR(reference->rotation(), std::numbers::pi / 6, 1e-12);
    EXPECT_NEAR(reference->scaleFactors().sx, 1.0, 1e-12);
}

TEST_F(FrameTest, AMissingBlockPlacesNothing) {
    const CProfView view = drawnView();
    AcDbObjectId blockId;
    EXPECT_FALSE(view.CreateBlockRef(L"", L"НЕТ_ТАКОГО", 50.0, 105.0, blockId));
}

}  // namespace
