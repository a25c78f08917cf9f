/*
 * Places one device block in an open drawing through CArmature::Build, then reads the block
 * reference back by its id to check its position, its turn and the prompts shown. The fixture
 * opens and locks a document and clears the interaction service; a test queues its answers before
 * calling Build, which fills the shared id and context. An empty point array makes a free placing
 * that asks for point and angle, while two points and a matrix describe the anchor of another
 * device to join.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bom/construction/device/Armature.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "options/records/DeviceOpt.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/DocManager.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// Compared character for character with what was shown, so the leading line break and the trailing
// space or tab count too.
constexpr const wchar_t* kPointPrompt = L"\nУкажите точку вставки изделия: ";
constexpr const wchar_t* kAnglePrompt = L"\nУкажите угол поворота <0.00>:\t";

// A device whose instruction draws one line and gives the anchors listed, placed in an open
// drawing with the user's answers queued.
class PlaceDevice : public testing::Test {
protected:
    PlaceDevice() {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/place.dxf");
        acDocManager->lockDocument(document);
        // The interaction service is one shared instance, so answers left over and prompts shown
        // would carry into the next test; it is reset on both sides of each test.
        platform::Interaction::instance().Reset();
    }
    ~PlaceDevice() override {
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    // Splices the anchors into the instruction as XML text, so a test varies the geometry by
    // string alone. The view name matters as well: the axis view test passes another one.
    CArmature device(const wchar_t* viewName, const CString& anchors) const {
        cdView view;
        view.product = L"Отвод";
        view.name = viewName;
        view.instruction =
            L"<instruction><object>"
            L"<entity type=\"test-line\" name=\"body\"><length l=\"2\"/></entity>"
            L"<command type=\"test-anchor-list\" name=\"a\">" +
            anchors + L"</command></object></instruction>";
        return CArmature({{L"Ду", L"50"}, {L"XDATASAVE", L""}}, view, L"OTV_", false);
    }

    // Answers are taken in the order of the prompts. An empty text stands for plain Enter, which
    // accepts the default, here the 0.00 offered by the angle prompt.
    static void answer(const std::vector<std::wstring>& answers) {
        for (const std::wstring& text : answers)
            platform::Interaction::instance().QueuePromptAnswer(text);
    }

    static std::vector<std::wstring> prompts() {
        return platform::Interaction::instance().ShownPrompts();
    }

    size_t inModelSpace() const {
        const AcDbObjectPointer<AcDbBlockTableRecord> space(document->database()->modelSpaceId(),
                                                            AcDb::kForRead);
        return space->entityIds().size();
    }

    static void expectAt(const AcGePoint3d& point, const AcGePoint3d& expected) {
        EXPECT_TRUE(point.isEqualTo(expected)) << point.x << ", " << point.y << ", " << point.z;
    }

    AcApDocument* document = nullptr;
    TestSteps steps;
    CDeviceOpt options;
    CInstructionContext context;
    AcDbObjectId built;
};

// Anchors come in pairs: the first point is the connection, the second shows which way it faces.
// This one sits at the origin and faces +x.
const wchar_t* const kPair = L"<anchor x=\"0\" y=\"0\" z=\"0\"/><anchor x=\"1\" y=\"0\" z=\"0\"/>";

TEST_F(PlaceDevice, AFreeDeviceAsksItsPointThenItsTurn) {
    CArmature placed = device(L"План", kPair);
    answer({L"5,6", L""});
    ASSERT_TRUE(placed.Build(built, AcDbObjectId::kNull, AcArray<AcGePoint3d>(),
                             AcGeMatrix3d::kIdentity, options, context))
        << context.text.GetString();
    EXPECT_EQ(prompts(), (std::vector<std::wstring>{kPointPrompt, kAnglePrompt}));
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    expectAt(reference->position(), AcGePoint3d(5, 6, 0));
    // Compared exactly because the default turn is plain zero; a typed angle goes from degrees to
    // radians and is compared with a tolerance.
    EXPECT_EQ(reference->rotation(), 0.0);
    CString name;
    EXPECT_TRUE(utlXData::checkEntity(built, L"DEVNAME", name));
    EXPECT_EQ(name, CString(L"Отвод"));
}

TEST_F(PlaceDevice, ATurnTypedInDegreesTurnsTheDevice) {
    CArmature placed = device(L"План", kPair);
    answer({L"5,6", L"90"});
    ASSERT_TRUE(placed.Build(built, AcDbObjectId::kNull, AcArray<AcGePoint3d>(),
                             AcGeMatrix3d::kIdentity, options, context));
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    EXPECT_NEAR(reference->rotation(), std::numbers::pi / 2, 1e-9);
}

TEST_F(PlaceDevice, ACancelledPlacingAddsNothing) {
    CArmature placed = device(L"План", kPair);
    // The point is answered but the angle is not. The angle prompt finds the queue empty, which
    // counts as a cancel, so Build has to give up after accepting the point and still leave the id
    // null and model space empty.
    answer({L"5,6"});
    EXPECT_FALSE(placed.Build(built, AcDbObjectId::kNull, AcArray<AcGePoint3d>(),
                              AcGeMatrix3d::kIdentity, options, context));
    EXPECT_TRUE(built.isNull());
    EXPECT_EQ(inModelSpace(), 0u);
    EXPECT_EQ(context.GetCode(), construct_error::kCancelled);
}

struct JoinCase {
    // Expected rotation in radians: the angle that brings the device's own anchor direction to 180
    // degrees, facing the other's +x. For an anchor along +y that is 180 - 90 = 90 degrees, or pi
    // / 2.
    const wchar_t* anchors;
    double turn;
};

class Joining : public PlaceDevice, public testing::WithParamInterface<JoinCase> {};

// The other device's anchor at (100, 0) points along +x.
TEST_P(Joining, TurnsTheDeviceAgainstTheOthersAnchor) {
    CArmature placed = device(L"План", GetParam().anchors);
    AcArray<AcGePoint3d> target;
    target.append(AcGePoint3d(0, 0, 0));
    target.append(AcGePoint3d(1, 0, 0));
    // The target points are in the other device's coordinates and this matrix carries them into
    // the drawing: (0, 0, 0) becomes (100, 0, 0) and (1, 0, 0) becomes (101, 0, 0).
    const AcGeMatrix3d other = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
    ASSERT_TRUE(placed.Build(built, AcDbObjectId::kNull, target, other, options, context))
        << context.text.GetString();
    // The joint settles both the point and the turn, so nothing is left to ask.
    EXPECT_TRUE(prompts().empty());
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    expectAt(reference->position(), AcGePoint3d(100, 0, 0));
    EXPECT_NEAR(reference->rotation(), GetParam().turn, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Joining,
    testing::Values(
        // Its anchor points along +x too: turned half round.
        JoinCase{kPair, std::numbers::pi},
        // Already against it: not turned.
        JoinCase{L"<anchor x=\"0\" y=\"0\" z=\"0\"/><anchor x=\"-1\" y=\"0\" z=\"0\"/>", 0.0},
        // Only the second pair is at the origin; a quarter turn brings its +y to -x.
        JoinCase{L"<anchor x=\"5\" y=\"0\" z=\"0\"/><anchor x=\"6\" y=\"0\" z=\"0\"/>"
                 L"<anchor x=\"0\" y=\"0\" z=\"0\"/><anchor x=\"0\" y=\"1\" z=\"0\"/>",
                 std::numbers::pi / 2}));

// The device's anchor faces -z while the joint faces +x, so the joint fixes the point, (7, 8, 0),
// but gives no turn in the plane. That is why the angle alone is asked.
TEST_F(PlaceDevice, ADeviceSittingOnTheJointOnlyTurns) {
    CArmature placed =
        device(L"План", L"<anchor x=\"0\" y=\"0\" z=\"0\"/><anchor x=\"0\" y=\"0\" z=\"-1\"/>");
    AcArray<AcGePoint3d> target;
    target.append(AcGePoint3d(0, 0, 0));
    target.append(AcGePoint3d(1, 0, 0));
    answer({L""});
    ASSERT_TRUE(placed.Build(built, AcDbObjectId::kNull, target,
                             AcGeMatrix3d::translation(AcGeVector3d(7, 8, 0)), options, context))
        << context.text.GetString();
    EXPECT_EQ(prompts(), std::vector<std::wstring>{kAnglePrompt});
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    expectAt(reference->position(), AcGePoint3d(7, 8, 0));
}

TEST_F(PlaceDevice, AnAxisViewTurnsAboutTheConnectionAndGivesTheUcsBack) {
    CArmature placed = device(L"3М вид", kPair);
    AcArray<AcGePoint3d> target;
    target.append(AcGePoint3d(0, 0, 0));
    target.append(AcGePoint3d(0, 0, 1));
    answer({L""});
    AcGeMatrix3d before;
    // Read on both sides of Build, as the caller's UCS must come through the placing unchanged.
    acedGetCurrentUCS(before);
    ASSERT_TRUE(placed.Build(built, AcDbObjectId::kNull, target,
                             AcGeMatrix3d::translation(AcGeVector3d(3, 4, 5)), options, context))
        << context.text.GetString();
    EXPECT_EQ(prompts(), std::vector<std::wstring>{kAnglePrompt});
    AcGeMatrix3d after;
    acedGetCurrentUCS(after);
    EXPECT_TRUE(after.isEqualTo(before));
    const AcDbObjectPointer<AcDbBlockReference> reference(built, AcDb::kForRead);
    expectAt(reference->position(), AcGePoint3d(3, 4, 5));
    // The block's X axis runs against the connection, which goes up.
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
    AcGeVector3d z;
    // The whole transform is taken apart because the block is tilted out of the plane, which a
    // rotation angle alone would not show. The connection runs from (3, 4, 5) to (3, 4, 6), so the
    // block's own +x anchor has to face -z.
    reference->blockTransform().getCoordSystem(origin, x, y, z);
    EXPECT_TRUE(x.isEqualTo(-AcGeVector3d::kZAxis));
}

}  // namespace
