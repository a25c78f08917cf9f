/*
 * Checks the search for the device anchor nearest to a point, for devices that are still an
 * instruction and for ones loaded from a block reference. Anchors come as a flat list read two by
 * two: an attachment, then the point that gives its direction. The first of equally near
 * attachments wins, and the result is the whole pair. A caller that wants a placed device's pair
 * in the world has to apply the transform handed back with it.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/AnchorPairs.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/construction/interpreter/TestSteps.h"

namespace {

// Wraps the x values as anchors on the x axis in a minimal instruction without any entity, so
// nothing but the anchor list can supply points. For {0, 1} the command holds two anchor elements;
// an empty list gives a command with none.
CString Instruction(const std::vector<double>& xs) {
    CString anchors;
    for (const double x : xs) {
        CString anchor;
        anchor.Format(L"<anchor x=\"%g\" y=\"0\" z=\"0\"/>", x);
        anchors += anchor;
    }
    return L"<instruction><object><command type=\"test-anchor-list\" name=\"a\">" + anchors +
           L"</command></object></instruction>";
}

struct NearestCase {
    std::vector<double> anchors;
    double point;
    bool found;
    // The x values expected back, attachment first; empty when nothing is found.
    std::vector<double> pair;
};

class NearestAnchors : public DeviceDrawing, public testing::WithParamInterface<NearestCase> {
protected:
    TestSteps steps;
};

TEST_P(NearestAnchors, ComeFromTheInstructionWithoutDrawing) {
    const NearestCase& c = GetParam();
    AcArray<AcGePoint3d> pair;
    EXPECT_EQ(GetNearestAnchor({}, Instruction(c.anchors), AcGePoint3d(c.point, 0, 0), pair),
              c.found);
    // ASSERT ends the test here on a mismatch, before the loop below could index past the end of
    // c.pair.
    ASSERT_EQ(pair.length(), static_cast<int>(c.pair.size()));
    for (int i = 0; i < pair.length(); ++i)
        EXPECT_TRUE(pair[i].isEqualTo(AcGePoint3d(c.pair[i], 0, 0)));
}

// The four anchors and (4, 0, 0); a point as far from two attachments (the first wins); an
// attachment without a direction point after it; no anchors at all.
INSTANTIATE_TEST_SUITE_P(Cases, NearestAnchors,
                         testing::Values(NearestCase{{0, 1, 5, 6}, 4, true, {5, 6}},
                                         NearestCase{{0, 1, 5, 6}, 2.5, true, {0, 1}},
                                         NearestCase{{0, 1, 5, 6}, -7, true, {0, 1}},
                                         NearestCase{{0, 1, 5, 6, 9}, 9, true, {5, 6}},
                                         NearestCase{{3}, 3, false, {}},
                                         NearestCase{{}, 0, false, {}}));

// A plain TEST_F on the parameterised fixture: it runs once and must not call GetParam, which has
// no value here. The search appends and does not clear, so a caller reusing an array has to empty
// it or count from its old length; here 1 held point plus 2 makes 3.
TEST_F(NearestAnchors, AreAppendedToWhatTheArrayHeld) {
    AcArray<AcGePoint3d> pair;
    pair.append(AcGePoint3d(7, 7, 7));
    EXPECT_TRUE(GetNearestAnchor({}, Instruction({0, 1}), AcGePoint3d(0, 0, 0), pair));
    ASSERT_EQ(pair.length(), 3);
    EXPECT_TRUE(pair[0].isEqualTo(AcGePoint3d(7, 7, 7)));
}

// A device not yet placed: its pairs are judged as they stand, the first of equally near ones.
TEST(DevicePairs, TakeThePairOfTheNearestAttachment) {
    CArmature four;
    AcArray<AcGePoint3d> anchors;
    for (const double x : {0.0, 1.0, 5.0, 6.0}) anchors.append(AcGePoint3d(x, 0, 0));
    four.SetAnchors(anchors);
    // At x 2.5 both attachments, 0 and 5, are 2.5 away; raising the point to y 7 lengthens both
    // distances alike, so the tie stays and 0 wins. (5.5, -1) is about 1.12 from 5 and 5.59 from
    // 0.
    const struct {
        AcGePoint3d point;
        double attachment;
    } cases[] = {
        {{4, 0, 0}, 5}, {{2.5, 0, 0}, 0}, {{2.5, 7, 0}, 0}, {{-3, 0, 0}, 0}, {{5.5, -1, 0}, 5},
    };
    for (const auto& each : cases) {
        AcArray<AcGePoint3d> pair;
        // Filled with a shift beforehand, so that the identity expected below shows the call
        // overwriting the transform.
        AcGeMatrix3d transform = AcGeMatrix3d::translation(AcGeVector3d(9, 9, 9));
        spec::devices::GetNearestAnchorPair(four, each.point, pair, transform);
        ASSERT_EQ(pair.length(), 2);
        EXPECT_TRUE(pair[0].isEqualTo(AcGePoint3d(each.attachment, 0, 0))) << each.point.x;
        EXPECT_TRUE(pair[1].isEqualTo(AcGePoint3d(each.attachment + 1, 0, 0))) << each.point.x;
        EXPECT_TRUE(transform.isEqualTo(AcGeMatrix3d::kIdentity));
    }
}

// A placed device, half size and turned a quarter at (10, 0): its pairs are compared in the
// world but handed on in block coordinates, with its transform.
class PlacedDevicePairs : public DeviceDrawing {
protected:
    PlacedDevicePairs() {
        const AcDbObjectId reference = place(AcGePoint3d(10, 0, 0));
        {
            // Held in its own scope: the reference opened for write is closed before the device is
            // saved to it by its id.
            AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForWrite);
            block->setRotation(std::numbers::pi / 2);
            block->setScaleFactors(AcGeScale3d(0.5));
        }
        cdView view;
        view.product = L"Отвод";
        CArmature saved({{L"XDATASAVE", L""}}, view, L"OTV", false);
        AcArray<AcGePoint3d> anchors;
        for (const double x : {0.0, 1.0, 4.0, 5.0}) anchors.append(AcGePoint3d(x, 0, 0));
        saved.SetAnchors(anchors);
        EXPECT_TRUE(saved.SaveToBlockReference(reference, AcDbObjectId::kNull));
        EXPECT_TRUE(device.LoadFromBlockReference(reference));
    }

    CArmature device;
};

TEST_F(PlacedDevicePairs, AreJudgedInTheWorld) {
    AcArray<AcGePoint3d> pair;
    AcGeMatrix3d transform;
    // The anchor at 4 stands at (10, 2) in the world.
    spec::devices::GetNearestAnchorPair(device, AcGePoint3d(10, 1.9, 0), pair, transform);
    ASSERT_EQ(pair.length(), 2);
    // Half of 4 is 2; turned to +y and moved by (10, 0) it gives (10, 2), 0.1 from the point. The
    // attachment at 0 stands at (10, 0), 1.9 away.
    EXPECT_TRUE(pair[0].isEqualTo(AcGePoint3d(4, 0, 0)));
    EXPECT_TRUE(pair[1].isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_TRUE(transform.isEqualTo(device.GetBlockTransform()));
}

TEST_F(PlacedDevicePairs, OfferTheDevicesScaleFirst) {
    // The device's own scale goes in front of the two given ones, which makes three; the given
    // ones follow with their values unchanged.
    const std::vector<double> scales = spec::devices::ScalesWithDevicesFirst({0.01, 0.02}, device);
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_NEAR(scales[0], 0.5, 1e-12);
    EXPECT_EQ(scales[1], 0.01);
}

// With no pair to return, the transform handed in stays as it was, unlike the unplaced device
// above, where it is overwritten. A caller has to look at the pair before using the transform.
TEST_F(PlacedDevicePairs, NoneWithoutAnchorsLeavesTheTransform) {
    const CArmature bare;
    AcArray<AcGePoint3d> pair;
    AcGeMatrix3d transform = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
    spec::devices::GetNearestAnchorPair(bare, AcGePoint3d(0, 0, 0), pair, transform);
    EXPECT_TRUE(pair.isEmpty());
    EXPECT_TRUE(transform.isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3))));
}

}  // namespace
