/*
 * Checks a sheet viewport from its setters through a DXF file and back, and on its own for refused
 * values and scaling. One fixture method builds a fully set viewport in paper space; two tests
 * save that drawing and then examine the file, one by loading it into a second database and one by
 * an outside script. The other two tests work on a local viewport that belongs to no database, so
 * nothing has to be appended or closed there.
 */
#include <cmath>
#include <numbers>

#include "platform/db/entities/Viewport.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/Json.h"

namespace {

using namespace dbtest::json;

class ViewportEntity : public dbtest::DrawingTest {
protected:
    // A viewport on the sheet of Layout1 showing a tilted, twisted view.
    AcDbObjectId addViewport() {
        AcDbObjectPointer<AcDbBlockTableRecord> paper(db->paperSpaceId(), AcDb::kForWrite);
        // The direction (1, -1, 1) has length √3, so a reader that made it unit length would fail
        // the comparison after the save. The remaining values differ from one another where they
        // could be mixed up, such as width 300, height 200 and view height 750.
        auto* viewport = new AcDbViewport;
        EXPECT_EQ(viewport->setCenterPoint(AcGePoint3d(210, 148.5, 0)), Acad::eOk);
        EXPECT_EQ(viewport->setWidth(300), Acad::eOk);
        EXPECT_EQ(viewport->setHeight(200), Acad::eOk);
        EXPECT_EQ(viewport->setViewCenter(AcGePoint2d(12.5, -4)), Acad::eOk);
        EXPECT_EQ(viewport->setViewHeight(750), Acad::eOk);
        EXPECT_EQ(viewport->setViewTarget(AcGePoint3d(100, 200, 3)), Acad::eOk);
        EXPECT_EQ(viewport->setViewDirection(AcGeVector3d(1, -1, 1)), Acad::eOk);
        EXPECT_EQ(viewport->setTwistAngle(std::numbers::pi / 6), Acad::eOk);
        EXPECT_EQ(viewport->setNumber(3), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(paper->appendAcDbEntity(id, viewport), Acad::eOk);
        // Appending hands ownership to the database but leaves the viewport open, so it must be
        // closed before it can be opened or saved elsewhere.
        viewport->close();
        return id;
    }
};

TEST_F(ViewportEntity, SurvivesASaveAndARead) {
    const AcDbObjectId id = addViewport();
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "viewport.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);

    // Passing false leaves out the default drawing, as a database about to be filled from a file
    // requires.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId readId;
    // Object ids belong to one database, so the viewport is found again by its handle, which the
    // file keeps. The false forbids creating an id for a handle that is missing.
    ASSERT_EQ(back.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbViewport> viewport(readId, AcDb::kForRead);
    ASSERT_EQ(viewport.openStatus(), Acad::eOk);
    EXPECT_EQ(viewport->blockId(), back.paperSpaceId());
    EXPECT_EQ(viewport->centerPoint(), AcGePoint3d(210, 148.5, 0));
    EXPECT_DOUBLE_EQ(viewport->width(), 300);
    EXPECT_DOUBLE_EQ(viewport->height(), 200);
    EXPECT_EQ(viewport->viewCenter(), AcGePoint2d(12.5, -4));
    EXPECT_DOUBLE_EQ(viewport->viewHeight(), 750);
    EXPECT_EQ(viewport->viewTarget(), AcGePoint3d(100, 200, 3));
    EXPECT_EQ(viewport->viewDirection(), AcGeVector3d(1, -1, 1));
    // The twist is stored in degrees, so π/6 goes out as 30 and comes back through a conversion
    // that may lose the last digit.
    EXPECT_NEAR(viewport->twistAngle(), std::numbers::pi / 6, 1e-12);
    EXPECT_TRUE(viewport->isOn());
    EXPECT_EQ(viewport->number(), 3);
}

TEST_F(ViewportEntity, OpensCleanInTheIndependentReader) {
    const AcDbObjectId id = addViewport();
    dbtest::TempFolder folder;
    const auto drawing = folder / "viewport.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    // The expected values are in the file's terms: the twist of π/6 is 30.0 degrees, and the
    // number 3 is the group called id.
    const std::string checks = Object(
        {{"entities", Array({Object({{"handle", Text(platform::db::HandleText(id.handle()))},
                                     {"type", Text(L"VIEWPORT")},
                                     {"owner_layout", Text(L"Layout1")},
                                     {"dxf", Object({{"center", Point({210, 148.5, 0})},
                                                     {"width", "300.0"},
                                                     {"height", "200.0"},
                                                     {"status", "1"},
                                                     {"id", "3"},
                                                     {"view_direction_vector", Vector({1, -1, 1})},
                                                     {"view_target_point", Point({100, 200, 3})},
                                                     {"view_height", "750.0"},
                                                     {"view_twist_angle", "30.0"}})}})})}});
    kest::testing::WriteBytes(folder / "checks.json", checks);
    const dbtest::ProgramResult result =
        dbtest::RunScript("dxf_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

struct BadSize {
    const char* what;
    Acad::ErrorStatus (AcDbViewport::*set)(double);
    double value;
};

TEST_F(ViewportEntity, RefusesSizesThatAreNotPositive) {
    AcDbViewport viewport;
    // Zero and a negative value are both tried, since the rule is greater than zero and not merely
    // non-negative.
    for (const BadSize& bad : {BadSize{"width", &AcDbViewport::setWidth, 0.0},
                               BadSize{"height", &AcDbViewport::setHeight, -1.0},
                               BadSize{"view height", &AcDbViewport::setViewHeight, 0.0}}) {
        SCOPED_TRACE(bad.what);
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator.
        EXPECT_EQ((viewport.*bad.set)(bad.value), Acad::eInvalidInput);
    }
    EXPECT_EQ(viewport.setViewDirection(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
    EXPECT_EQ(viewport.setNumber(0), Acad::eInvalidInput);
    // Refused calls must leave the object as it was: width 1.0 and the Z axis are what a new
    // viewport holds.
    EXPECT_DOUBLE_EQ(viewport.width(), 1.0);
    EXPECT_EQ(viewport.viewDirection(), AcGeVector3d::kZAxis);
}

TEST_F(ViewportEntity, MovesAndScalesWithTheSheetButKeepsItsView) {
    AcDbViewport viewport;
    viewport.setCenterPoint(AcGePoint3d(10, 10, 0));
    viewport.setWidth(4);
    viewport.setHeight(2);
    viewport.setViewHeight(100);
    const AcGeMatrix3d doubled = AcGeMatrix3d::scaling(2.0, AcGePoint3d::kOrigin);
    ASSERT_EQ(viewport.transformBy(doubled), Acad::eOk);
    EXPECT_EQ(viewport.centerPoint(), AcGePoint3d(20, 20, 0));
    EXPECT_DOUBLE_EQ(viewport.width(), 8);
    EXPECT_DOUBLE_EQ(viewport.height(), 4);
    EXPECT_DOUBLE_EQ(viewport.viewHeight(), 100);
    AcDbExtents extents;
    ASSERT_EQ(viewport.getGeomExtents(extents), Acad::eOk);
    // The box follows from the scaled centre and size: 20 ± 8/2 gives 16 to 24 in X, and 20 ± 4/2
    // gives 18 to 22 in Y.
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(16, 18, 0));
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(24, 22, 0));
}

}  // namespace
