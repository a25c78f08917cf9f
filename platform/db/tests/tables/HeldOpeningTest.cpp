/*
 * Opens tables, records and entities through the platform::db helpers and checks that nothing
 * stays open longer than the pointer that asked for it. The probe is Closed, which tries a second
 * opening for write and takes any status but eOk as a sign that the object is still held. The
 * fixture adds one line to model space, and the iterator and ClosedWhile tests open and probe that
 * line.
 */
#include <memory>

#include "platform/db/entities/Line.h"
#include "platform/db/objects/ClosedWhile.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class HeldOpening : public dbtest::DrawingTest {
protected:
    // Whether the object can be opened for write now, that is: nothing holds it open.
    static bool Closed(AcDbObjectId id) {
        // The probing pointer is a temporary, so its opening ends with this statement and the
        // probe itself holds nothing.
        return AcDbObjectPointer<AcDbObject>(id, AcDb::kForWrite).openStatus() == Acad::eOk;
    }

    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
};

TEST_F(HeldOpening, ABlockOpensByNameWithItsTableClosedAgain) {
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    ASSERT_EQ(platform::db::OpenBlock(space, db.get(), ACDB_MODEL_SPACE, AcDb::kForWrite),
              Acad::eOk);
    EXPECT_EQ(space->objectId(), db->modelSpaceId());
    EXPECT_TRUE(space->isWriteEnabled());
    // The record is still open here, so this shows that the table's opening ended on its own.
    EXPECT_TRUE(Closed(db->blockTableId()));
    AcDbObjectPointer<AcDbBlockTableRecord> missing;
    EXPECT_EQ(platform::db::OpenBlock(missing, db.get(), L"НЕТ", AcDb::kForRead),
              Acad::eKeyNotFound);
    EXPECT_EQ(missing.object(), nullptr);
    // Without this close the next probe would meet the test's own opening.
    space.close();
    EXPECT_TRUE(Closed(db->modelSpaceId()));
}

TEST_F(HeldOpening, ARecordOfAnotherClassThanAskedIsRefused) {
    // The name "0" exists in the layer table, so the refusal comes from the class of the record
    // and not from the lookup.
    AcDbObjectPointer<AcDbBlockTableRecord> layer;
    EXPECT_EQ(platform::db::OpenRecord(layer, db->layerTableId(), L"0", AcDb::kForRead),
              Acad::eNotThatKindOfClass);
    EXPECT_TRUE(Closed(db->layerTableId()));
}

TEST_F(HeldOpening, ANewRecordIsClosedOnceAddedAndDeletedWhenRefused) {
    AcDbObjectPointer<AcDbLayerTable> table;
    ASSERT_EQ(platform::db::OpenTable(table, *db, AcDb::kForWrite), Acad::eOk);
    auto record = std::make_unique<AcDbLayerTableRecord>();
    record->setName(L"ТРАССА");
    AcDbObjectId id;
    ASSERT_EQ(platform::db::AddNewRecord(*table, std::move(record), id), Acad::eOk);
    EXPECT_TRUE(Closed(id));
    auto twin = std::make_unique<AcDbLayerTableRecord>();
    twin->setName(L"ТРАССА");
    AcDbObjectId refused;
    EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(twin), refused),
              Acad::eDuplicateRecordName);
}

TEST_F(HeldOpening, TheEntityAnIteratorStandsOnIsHeldOpen) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    ASSERT_EQ(space->newIterator(raw), Acad::eOk);
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    {
        AcDbEntityPointer entity;
        ASSERT_EQ(platform::db::OpenCurrentEntity(entity, *walk, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(entity->objectId(), line);
        // The iterator outlives this block, so the probe after it shows that the entity pointer
        // alone held the line.
        EXPECT_FALSE(Closed(line));
    }
    EXPECT_TRUE(Closed(line));
}

TEST_F(HeldOpening, AnObjectClosedWhileWorkRunsIsOpenAgainAfterwards) {
    // Opened for read while write is asked below, so that write access afterwards can only come
    // from the reopening.
    AcDbEntityPointer entity(line, AcDb::kForRead);
    bool closedMeanwhile = false;
    EXPECT_EQ(platform::db::ClosedWhile(*entity.object(), AcDb::kForWrite,
                                        [&] { closedMeanwhile = Closed(line); }),
              Acad::eOk);
    EXPECT_TRUE(closedMeanwhile);
    EXPECT_TRUE(entity->isWriteEnabled()) << "opened again in the mode asked";
    entity.close();
    EXPECT_TRUE(Closed(line));
}

}  // namespace
