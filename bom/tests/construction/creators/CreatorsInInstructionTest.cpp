/*
 * Runs creators through whole instruction markup and checks what reaches the block, or what is
 * left behind when a creator fails. The fixture supplies the values D and L, and run interprets
 * the markup. On success the test takes the block's entity ids and opens them for reading in the
 * order of the markup. On failure it looks at the code and text in context, and at output, which
 * must stay null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bom/tests/construction/interpreter/InstructionRun.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Polyline.h"

namespace {

// The curve creators run inside a whole instruction, their entities gathered into its block.
class CreatorsInInstruction : public InstructionRun {
protected:
    CreatorsInInstruction() : InstructionRun({{L"D", L"57"}, {L"L", L"200"}}) {}
};

// With D = 57 and L = 200 the half diameter is 28.5, so vertex 1 stands at (200, 28.5). The bore
// has its centre at 200 / 2 = 100 and the same 28.5 as radius. Neither entity has an opt child, so
// the layer checked on the body does not come from the markup.
TEST_F(CreatorsInInstruction, DrawTheDeviceOnItsLayerFromItsValues) {
    ASSERT_TRUE(
        run(L"<entity type=\"pline\" name=\"body\"><vertexes>"
            L"<point x=\"0\" y=\"[D]/2\"/><point x=\"L\" y=\"[D]/2\"/>"
            L"<point x=\"L\" y=\"-[D]/2\"/></vertexes><is-closed/></entity>"
            L"<entity type=\"circleCD\" name=\"bore\"><center x=\"[L]/2\"/>"
            L"<diameter d=\"D\"/></entity>"))
        << context.text.GetString();
    const std::vector<AcDbObjectId> ids = blockEntities();
    ASSERT_EQ(ids.size(), 2u);
    const AcDbObjectPointer<AcDbPolyline> body(ids[0], AcDb::kForRead);
    ASSERT_EQ(body.openStatus(), Acad::eOk);
    AcGePoint2d corner;
    body->getPointAt(1, corner);
    EXPECT_EQ(corner, AcGePoint2d(200, 28.5));
    EXPECT_EQ(CString(body->layer().kwszPtr()), CString(L"ТК_АРМАТУРА"));
    const AcDbObjectPointer<AcDbCircle> bore(ids[1], AcDb::kForRead);
    ASSERT_EQ(bore.openStatus(), Acad::eOk);
    EXPECT_EQ(bore->center(), AcGePoint3d(100, 0, 0));
    EXPECT_DOUBLE_EQ(bore->radius(), 28.5);
}

TEST_F(CreatorsInInstruction, AMissingPointIsNamedAfterTheInstructionsPlace) {
    EXPECT_FALSE(run(L"<entity type=\"line\" name=\"axis\"><end x=\"1\"/></entity>"));
    EXPECT_EQ(context.GetCode(), 2);
    // The path runs from the outermost tag inwards, with the type and name of the entity as steps
    // of their own, and ends in the missing child and the message.
    EXPECT_EQ(context.text, CString(L"instruction/object/entity/type = \"line\"/name = \"axis\"/"
                                    L"start/Тэг не найден"));
    EXPECT_EQ(output, nullptr);
}

TEST_F(CreatorsInInstruction, PointsOnOneLineStopTheRunAsAFault) {
    EXPECT_FALSE(
        run(L"<entity type=\"arc3p\" name=\"a\"><first-point/>"
            L"<second-point x=\"1\"/><third-point x=\"2\"/></entity>"));
    EXPECT_EQ(context.GetCode(), construct_error::kCollinearPoints);
    EXPECT_EQ(output, nullptr);
}

}  // namespace
