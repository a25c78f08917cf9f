/*
 * Runs whole instructions through the interpreter against an in-memory database and checks what
 * comes out: a block with its entities on success, a code and message in the context on failure.
 * The fixture makes its database the working one, run wraps a test's statements in the outer tags,
 * and blockEntities lists what the resulting block holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "options/records/DeviceOpt.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "spec/construction/interpreter/InstructionInterpreter.h"

namespace {

// The curve creators run inside a whole instruction, their entities gathered into its block.
class CreatorsInInstruction : public testing::Test {
protected:
    CreatorsInInstruction() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        settings.layer = L"ТК_АРМАТУРА";
    }
    // Runs before the members are destroyed, so the host is not left with a pointer to a deleted
    // database.
    ~CreatorsInInstruction() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    bool run(const CString& statements) {
        const CString text = L"<instruction><object>" + statements + L"</object></instruction>";
        CInstructionInterpreter interpreter(&settings, text);
        return interpreter.Run(L"DEV_", &values, output, anchors, &settings, context,
                               AcGeMatrix3d::kIdentity);
    }

    // Empty both when the run left no output and when the output is not a block reference.
    std::vector<AcDbObjectId> blockEntities() const {
        const auto* reference = AcDbBlockReference::cast(output.get());
        if (reference == nullptr) return {};
        const AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(),
                                                            AcDb::kForRead);
        return block->entityIds();
    }

    std::unique_ptr<AcDbDatabase> db;
    CDeviceOpt settings;
    ParamMap values{{L"D", L"57"}, {L"L", L"200"}};
    // Declared after db, so it is destroyed before the database its block lives in.
    std::unique_ptr<AcDbEntity> output;
    AcArray<AcGePoint3d> anchors;
    CInstructionContext context;
};

// With D at 57 and L at 200 the second vertex lands at (200, 28.5), the circle's centre at (100,
// 0, 0), and its radius is half the diameter, 28.5. The ids come in the order of the statements,
// body first.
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

// The line has an end but no start, and the message spells the path down to the absent tag, with
// the entity's type and name on the way.
TEST_F(CreatorsInInstruction, AMissingPointIsNamedAfterTheInstructionsPlace) {
    EXPECT_FALSE(run(L"<entity type=\"line\" name=\"axis\"><end x=\"1\"/></entity>"));
    EXPECT_EQ(context.GetCode(), 2);
    EXPECT_EQ(context.text, CString(L"instruction/object/entity/type = \"line\"/name = \"axis\"/"
                                    L"start/Тэг не найден"));
    EXPECT_EQ(output, nullptr);
}

// Coordinates left out are zero, so the points are (0, 0), (1, 0) and (2, 0), through which no
// circle passes.
TEST_F(CreatorsInInstruction, PointsOnOneLineStopTheRunAsAFault) {
    EXPECT_FALSE(
        run(L"<entity type=\"arc3p\" name=\"a\"><first-point/>"
            L"<second-point x=\"1\"/><third-point x=\"2\"/></entity>"));
    EXPECT_EQ(context.GetCode(), construct_error::kCollinearPoints);
    EXPECT_EQ(output, nullptr);
}

}  // namespace
