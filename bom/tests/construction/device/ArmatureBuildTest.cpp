/*
 * Runs a device's drawing instruction at a point and checks the block reference it leaves in model
 * space, the text stored on it and the parameters left in the device. The fixture holds the view,
 * options and context, and each test constructs its own device from the view. A failed run shows
 * as a null id, a code in the context and a model space without references.
 */
#include <gtest/gtest.h>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "options/records/DeviceOpt.h"

namespace {

class BuildAtPoint : public DeviceDrawing {
protected:
    BuildAtPoint() {
        view.product = L"Отвод";
        view.gost = L"17375";
        view.name = L"План";
        // The bracketed names stand for device parameters: x takes its value from Ду and the line
        // its length from L.
        view.instruction =
            L"<instruction><object><var name=\"x\" val=\"[Ду]\"/>"
            L"<entity type=\"test-line\" name=\"body\"><length l=\"[L]\"/></entity>"
            L"<command type=\"test-anchors\" name=\"body\"/></object></instruction>";
    }

    TestSteps steps;
    cdView view;
    CDeviceOpt options;
    CInstructionContext context;
    AcDbObjectId built;
};

TEST_F(BuildAtPoint, PlacesTheBuiltDeviceAndMarksIt) {
    CArmature device({{L"Ду", L"50"}, {L"L", L"4"}, {L"XDATASAVE", L""}}, view, L"OTV_", false);
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis);
    ASSERT_TRUE(device.BuildAtPoint(built, AcGePoint3d(10, 20, 0), turn, options, context))
        << context.text.GetString();
    EXPECT_EQ(references(), std::vector<AcDbObjectId>{built});
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_NEAR(reference->rotation(), 1.0, 1e-9);
    EXPECT_EQ(text(built, L"DEVNAME"), CString(L"Отвод"));
    // With Ду = 50 the instruction's x is 50, and the second anchor's x reads back as 51.
    EXPECT_EQ(text(built, L"ANCHOR1x"), CString(L"51.000000"));
    ASSERT_EQ(device.GetAnchors().length(), 2);
    // A self-stored device keeps every value the run left; the run's own names are gone.
    EXPECT_EQ(device.GetParamMap(), (ParamMap{{L"L", L"4"}, {L"XDATASAVE", L""}, {L"Ду", L"50"}}));
}

TEST_F(BuildAtPoint, AFailedRunLeavesNothingInTheDrawing) {
    // Replaced before the device is constructed, since the constructor is handed the view. The
    // entity type zzz ends the run with code 16.
    view.instruction =
        L"<instruction><object><entity type=\"zzz\" name=\"a\"/></object></instruction>";
    CArmature device({{L"Ду", L"50"}}, view, L"OTV_", false);
    EXPECT_FALSE(device.BuildAtPoint(built, AcGePoint3d(1, 2, 0), AcGeMatrix3d::kIdentity, options,
                                     context));
    EXPECT_TRUE(built.isNull());
    EXPECT_EQ(context.GetCode(), 16);
    EXPECT_TRUE(references().empty());
}

}  // namespace
