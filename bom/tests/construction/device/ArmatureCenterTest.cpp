/*
 * Compares device centres worked out from anchors with points found by hand. Anchors come in
 * pairs, an end and a second point that gives its direction, and the result depends on how those
 * directions lie to each other. The expected points include the block's shift of (10, 20), except
 * where too few anchors leave the origin as it is.
 */
#include <gtest/gtest.h>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/tracing/devices/DeviceFixtures.h"

namespace {

// A device placed at (10, 20) with the given anchors and parameters, read back from its
// block reference so that it carries the block transform.
class DeviceCenter : public DeviceDrawing {
protected:
    CArmature placed(std::initializer_list<AcGePoint3d> points, const ParamMap& params = {}) {
        cdView view;
        view.product = L"Труба";
        CArmature device({}, view, L"P", false);
        AcArray<AcGePoint3d> anchors;
        for (const AcGePoint3d& point : points) anchors.append(point);
        device.SetAnchors(anchors);
        device.SetParamMap(params);
        const AcDbObjectId reference = place(AcGePoint3d(10, 20, 0));
        EXPECT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
        CArmature read;
        EXPECT_TRUE(read.LoadFromBlockReference(reference));
        return read;
    }

    static void expectAt(const AcGePoint3d& point, const AcGePoint3d& expected) {
        EXPECT_TRUE(point.isEqualTo(expected)) << point.x << ", " << point.y << ", " << point.z;
    }

    const AcGeTol tolerance;
};

TEST_F(DeviceCenter, TooFewAnchorsGiveTheOriginUntransformed) {
    expectAt(placed({{1, 1, 0}, {2, 1, 0}}).GetCenterPoint(tolerance), AcGePoint3d(0, 0, 0));
    expectAt(placed({}).GetCenterPoint(tolerance), AcGePoint3d(0, 0, 0));
}

TEST_F(DeviceCenter, TwoDirectionsMeetAtTheCentre) {
    // The first pair runs along y = 0 and the second along x = 5, so they meet at (5, 0), which
    // the block shifts to (15, 20).
    const CArmature bend = placed({{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {5, 6, 0}});
    expectAt(bend.GetCenterPoint(tolerance), AcGePoint3d(15, 20, 0));
}

TEST_F(DeviceCenter, SkewDirectionsGiveTheTransformedOrigin) {
    // The second line now lies at z = 3 and cannot meet the first at z = 0, so the block's own
    // position is the result.
    const CArmature skew = placed({{0, 0, 0}, {1, 0, 0}, {5, 5, 3}, {5, 6, 3}});
    expectAt(skew.GetCenterPoint(tolerance), AcGePoint3d(10, 20, 0));
}

TEST_F(DeviceCenter, ParallelPairsOfMoreAnchorsTakeTheMiddle) {
    // The first two pairs both run along x. The mean of their four points is (0+1+4+5)/4 = 2.5 and
    // (0+0+2+2)/4 = 1; the third pair does not shift it.
    const CArmature tee =
        placed({{0, 0, 0}, {1, 0, 0}, {4, 2, 0}, {5, 2, 0}, {2, 5, 0}, {2, 6, 0}});
    expectAt(tee.GetCenterPoint(tolerance), AcGePoint3d(10 + 2.5, 20 + 1, 0));
}

TEST_F(DeviceCenter, AStraightDeviceStandsHalfItsLengthBack) {
    const device_testing::BoundInstructions instructions;
    // Half of L is 50 and the first direction is (-2, 0, 0), used with its full length of 2: 0 -
    // 50 * (-2) = 100. A unit direction would give 50 instead.
    const CArmature pipe =
        placed({{0, 0, 0}, {-2, 0, 0}, {100, 0, 0}, {102, 0, 0}}, {{L"L", L"100"}});
    // Fifty direction lengths back from the first end along its direction.
    expectAt(pipe.GetCenterPoint(tolerance), AcGePoint3d(10 + 100, 20, 0));
}

}  // namespace
