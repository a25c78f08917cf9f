#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bom/tests/construction/interpreter/InstructionRun.h"
#include "platform/db/entities/Line.h"

namespace {

// The operations run inside a whole instruction, after the creators of the entities they
// work on.
class OperationsInInstruction : public InstructionRun {
protected:
    OperationsInInstruction() : InstructionRun({{L"L", L"200"}}) {}
};

TEST_F(OperationsInInstruction, TurnWrapAndAnchorTheDevice) {
    ASSERT_TRUE(run(
        L"<entity type=\"line\" name=\"stem\"><start/><end x=\"L\"/></entity>"
        L"<entity type=\"line\" name=\"axis\"><start/><end y=\"10\"/></entity>"
        L"<command type=\"rotate\" name=\"stem\"><rotate-pnt/><rotate-angle a=\"90\"/></command>"
        L"<command type=\"create-block\" name=\"handle\"><center x=\"5\"/>"
        L"<block name=\"РУКОЯТКА\"/><scale s=\"1\"/><entity name=\"stem\"/></command>"
        L"<command type=\"anchors\" name=\"axis\"><anchor/><anchor x=\"[L]\"/></command>"))
        << context.text.GetString();
    ASSERT_EQ(anchors.length(), 2);
    EXPECT_EQ(anchors[1], AcGePoint3d(200, 0, 0));
    const auto* reference = AcDbBlockReference::cast(output.get());
    ASSERT_NE(reference, nullptr);
    // The device block holds the axis and the handle's reference, in the order of their
    // names; the stem went into the handle's own block.
    const std::vector<AcDbObjectId> device = blockEntities();
    ASSERT_EQ(device.size(), 2U);
    const AcDbObjectPointer<AcDbBlockReference> handle(device[1], AcDb::kForRead);
    ASSERT_EQ(handle.openStatus(), Acad::eOk);
    EXPECT_EQ(handle->position(), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(CString(handle->layer().kwszPtr()), CString(L"ТК_АРМАТУРА"));
    const std::vector<AcDbObjectId> inner = EntitiesOf(handle->blockTableRecord());
    ASSERT_EQ(inner.size(), 1U);
    const AcDbObjectPointer<AcDbLine> stem(inner[0], AcDb::kForRead);
    ASSERT_EQ(stem.openStatus(), Acad::eOk);
    EXPECT_NEAR(stem->endPoint().x, 0.0, 1e-9);
    EXPECT_NEAR(stem->endPoint().y, 200.0, 1e-9);
}

TEST_F(OperationsInInstruction, AFailedOperationIsNamedAfterTheInstructionsPlace) {
    EXPECT_FALSE(
        run(L"<entity type=\"line\" name=\"stem\"><start/><end x=\"1\"/></entity>"
            L"<command type=\"rotate\" name=\"stem\"><rotate-angle a=\"90\"/></command>"));
    EXPECT_EQ(context.GetCode(), 2);
    EXPECT_EQ(context.text, CString(L"instruction/object/command/type = \"rotate\"/"
                                    L"name = \"stem\"/rotate-pnt/Тэг не найден"));
    EXPECT_EQ(output, nullptr);
}

}  // namespace
