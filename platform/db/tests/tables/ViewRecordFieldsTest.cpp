// Every DXF field of the view records and of the simple entities comes back from a saved
// drawing as it was set.

#include <numbers>

#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Viewport.h"
#include "platform/db/entities/Xline.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// Fixture for a round trip through DXF: a test fills the inherited `db`, and `reread` saves it and
// opens the same objects in a second database. An object id is bound to its own database, so the
// handle, which the file carries, is what links an object to its saved copy. GoogleTest builds a
// new fixture for each test, so no folder, database or `saved` flag passes from one test to
// another.
class SavedFields : public dbtest::DrawingTest {
protected:
    // Callers name `Table` and let `Record` be deduced. The record is closed here, so the caller
    // may go on using only the returned id, not its pointer.
    template <class Table, class Record>
    AcDbObjectId addRecord(AcDbObjectId tableId, Record* record) {
        // Held open for write until the function returns; the pointer's destructor then closes the
        // table, so it is no longer open for write when the drawing is saved.
        AcDbObjectPointer<Table> table(tableId, AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        record->close();
        return id;
    }

    // Saves the drawing, reads it into `back` and opens the object of the same handle.
    template <class T>
    AcDbObjectPointer<T> reread(AcDbObjectId id) {
        // Only the first call writes and reads the file. A test must therefore add all its objects
        // before its first `reread`: one added later would not be in the file, and its handle
        // would not be found in `back`.
        if (!saved) {
            const std::wstring file = dbtest::Wide(folder / "fields.dxf");
            EXPECT_EQ(db->saveAs(file.c_str()), Acad::eOk);
            EXPECT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
            saved = true;
        }
        AcDbObjectId readId;
        // With `false` an unknown handle is an error instead of getting a new id, so an object
        // lost in the file is reported here.
        EXPECT_EQ(back.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
        // Opening can still fail, for instance when the object comes back as another class.
        // Callers check `openStatus()` before they use the pointer.
        return AcDbObjectPointer<T>(readId, AcDb::kForRead);
    }

    dbtest::TempFolder folder;
    // Built without the default drawing, because the file read into it has to supply the tables
    // and records.
    AcDbDatabase back{false};
    bool saved = false;
};

TEST_F(SavedFields, ViewportRecordKeepsEveryField) {
    auto* record = new AcDbViewportTableRecord;
    // Viewport records may share this name, since a split screen has one for each tile. The test
    // therefore finds its own record by handle and not by name.
    record->setName(L"*Active");
    record->setLowerLeftCorner(AcGePoint2d(0.25, 0.5));
    record->setUpperRightCorner(AcGePoint2d(0.75, 1));
    record->setCenterPoint(AcGePoint2d(10, -20));
    record->setSnapBase(AcGePoint2d(1, 2));
    record->setSnapIncrements(AcGeVector2d(0.5, 2));
    record->setGridIncrements(AcGeVector2d(5, 25));
    // Deliberately not of unit length: the comparison after reading fails if the direction is
    // normalized on the way.
    record->setViewDirection(AcGeVector3d(1, 2, 3));
    record->setTarget(AcGePoint3d(4, 5, 6));
    record->setHeight(80);
    // DXF keeps a viewport's height and aspect ratio and not its width. Here the ratio is 200 / 80
    // = 2.5, and 2.5 * 80 must give 200 again.
    record->setWidth(200);
    record->setLensLength(35);
    record->setFrontClipDistance(-2);
    record->setBackClipDistance(3);
    // DXF holds this angle in degrees, so pi / 4 travels as 45 and is converted twice. Both angles
    // are therefore compared within 1e-12 and not as exact doubles.
    record->setSnapAngle(std::numbers::pi / 4);
    // A negative twist has to keep its sign: the same direction written as 2 * pi - 0.5, about
    // 5.783, would fail the comparison.
    record->setViewTwist(-0.5);
    const AcDbObjectId id = addRecord<AcDbViewportTable>(db->viewportTableId(), record);

    AcDbObjectPointer<AcDbViewportTableRecord> read = reread<AcDbViewportTableRecord>(id);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->lowerLeftCorner(), AcGePoint2d(0.25, 0.5));
    EXPECT_EQ(read->upperRightCorner(), AcGePoint2d(0.75, 1));
    EXPECT_EQ(read->centerPoint(), AcGePoint2d(10, -20));
    EXPECT_EQ(read->snapBase(), AcGePoint2d(1, 2));
    EXPECT_EQ(read->snapIncrements(), AcGeVector2d(0.5, 2));
    EXPECT_EQ(read->gridIncrements(), AcGeVector2d(5, 25));
    EXPECT_EQ(read->viewDirection(), AcGeVector3d(1, 2, 3));
    EXPECT_EQ(read->target(), AcGePoint3d(4, 5, 6));
    EXPECT_DOUBLE_EQ(read->height(), 80);
    EXPECT_DOUBLE_EQ(read->width(), 200);
    EXPECT_DOUBLE_EQ(read->lensLength(), 35);
    EXPECT_DOUBLE_EQ(read->frontClipDistance(), -2);
    EXPECT_DOUBLE_EQ(read->backClipDistance(), 3);
    EXPECT_NEAR(read->snapAngle(), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(read->viewTwist(), -0.5, 1e-12);
}

TEST_F(SavedFields, ViewAndCoordinateSystemKeepEveryField) {
    auto* view = new AcDbViewTableRecord;
    view->setName(L"Схема");
    view->setCenterPoint(AcGePoint2d(3, 4));
    view->setHeight(30);
    view->setWidth(40);
    view->setViewDirection(AcGeVector3d(0, -1, 1));
    view->setTarget(AcGePoint3d(7, 8, 9));
    view->setLensLength(60);
    // The signs are the reverse of those in the viewport test (-2 in front, 3 behind), so between
    // them the tests cover both signs for each clip distance.
    view->setFrontClipDistance(1);
    view->setBackClipDistance(-1);
    view->setViewTwist(1.25);
    const AcDbObjectId viewId = addRecord<AcDbViewTable>(db->viewTableId(), view);
    auto* ucs = new AcDbUCSTableRecord;
    ucs->setName(L"Поворот");
    ucs->setOrigin(AcGePoint3d(1, 2, 3));
    // A quarter turn about Z: the axes are perpendicular unit vectors, and X cross Y is (0, 0, 1).
    ucs->setXAxis(AcGeVector3d(0, 1, 0));
    ucs->setYAxis(AcGeVector3d(-1, 0, 0));
    const AcDbObjectId ucsId = addRecord<AcDbUCSTable>(db->UCSTableId(), ucs);

    AcDbObjectPointer<AcDbViewTableRecord> readView = reread<AcDbViewTableRecord>(viewId);
    ASSERT_EQ(readView.openStatus(), Acad::eOk);
    EXPECT_EQ(readView->centerPoint(), AcGePoint2d(3, 4));
    EXPECT_DOUBLE_EQ(readView->height(), 30);
    EXPECT_DOUBLE_EQ(readView->width(), 40);
    EXPECT_EQ(readView->viewDirection(), AcGeVector3d(0, -1, 1));
    EXPECT_EQ(readView->target(), AcGePoint3d(7, 8, 9));
    EXPECT_DOUBLE_EQ(readView->lensLength(), 60);
    EXPECT_DOUBLE_EQ(readView->frontClipDistance(), 1);
    EXPECT_DOUBLE_EQ(readView->backClipDistance(), -1);
    EXPECT_NEAR(readView->viewTwist(), 1.25, 1e-12);
    // Not set above, so this checks that a view left at its default does not come back as a paper
    // space view.
    EXPECT_FALSE(readView->isPaperspaceView());
    AcDbObjectPointer<AcDbUCSTableRecord> readUcs = reread<AcDbUCSTableRecord>(ucsId);
    ASSERT_EQ(readUcs.openStatus(), Acad::eOk);
    EXPECT_EQ(readUcs->origin(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(readUcs->xAxis(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(readUcs->yAxis(), AcGeVector3d(-1, 0, 0));
}

TEST_F(SavedFields, SimpleEntitiesKeepEveryField) {
    auto* line = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    line->setThickness(0.5);
    // A line's end points are world coordinates in DXF whatever its normal, so this tilted normal
    // must leave both points unchanged.
    line->setNormal(AcGeVector3d(0, 1, 0));
    const AcDbObjectId lineId = add(line);
    auto* point = new AcDbPoint(AcGePoint3d(7, 8, 9));
    point->setThickness(-1);
    point->setNormal(AcGeVector3d(1, 0, 0));
    point->setEcsRotation(std::numbers::pi / 3);
    const AcDbObjectId pointId = add(point);
    auto* xline = new AcDbXline;
    xline->setBasePoint(AcGePoint3d(1, 1, 0));
    // Given with length 2 and expected back as (0, 1, 0): the entity keeps a unit direction. The
    // ray below goes from (0, 0, -3) to (0, 0, -1) likewise, keeping its sense.
    xline->setUnitDir(AcGeVector3d(0, 2, 0));
    const AcDbObjectId xlineId = add(xline);
    auto* ray = new AcDbRay;
    ray->setBasePoint(AcGePoint3d(-1, 0, 2));
    ray->setUnitDir(AcGeVector3d(0, 0, -3));
    const AcDbObjectId rayId = add(ray);

    AcDbObjectPointer<AcDbLine> readLine = reread<AcDbLine>(lineId);
    ASSERT_EQ(readLine.openStatus(), Acad::eOk);
    EXPECT_EQ(readLine->startPoint(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(readLine->endPoint(), AcGePoint3d(4, 5, 6));
    EXPECT_DOUBLE_EQ(readLine->thickness(), 0.5);
    EXPECT_EQ(readLine->normal(), AcGeVector3d(0, 1, 0));
    AcDbObjectPointer<AcDbPoint> readPoint = reread<AcDbPoint>(pointId);
    ASSERT_EQ(readPoint.openStatus(), Acad::eOk);
    EXPECT_EQ(readPoint->position(), AcGePoint3d(7, 8, 9));
    EXPECT_DOUBLE_EQ(readPoint->thickness(), -1);
    EXPECT_EQ(readPoint->normal(), AcGeVector3d(1, 0, 0));
    EXPECT_NEAR(readPoint->ecsRotation(), std::numbers::pi / 3, 1e-12);
    AcDbObjectPointer<AcDbXline> readXline = reread<AcDbXline>(xlineId);
    ASSERT_EQ(readXline.openStatus(), Acad::eOk);
    EXPECT_EQ(readXline->basePoint(), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(readXline->unitDir(), AcGeVector3d(0, 1, 0));
    AcDbObjectPointer<AcDbRay> readRay = reread<AcDbRay>(rayId);
    ASSERT_EQ(readRay.openStatus(), Acad::eOk);
    EXPECT_EQ(readRay->basePoint(), AcGePoint3d(-1, 0, 2));
    EXPECT_EQ(readRay->unitDir(), AcGeVector3d(0, 0, -1));
}

}  // namespace
