/*
 * Runs objects through the transaction manager and then opens them directly to see what is left. A
 * transaction keeps what it hands out open until it ends or is aborted, so the direct openings
 * show both the hold and the final state. The nested case shows that changes kept by an inner
 * transaction still depend on the outer one.
 */
#include "platform/db/entities/Line.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class Transactions : public dbtest::DrawingTest {
protected:
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    AcDbTransactionManager* manager = db->transactionManager();

    // Opens the line outside any transaction, so it works only once none holds the line for write.
    AcGePoint3d EndOf(AcDbObjectId id) {
        AcDbObjectPointer<AcDbLine> opened(id);
        return opened->endPoint();
    }
};

TEST_F(Transactions, ObjectsStayOpenUntilTheTransactionEnds) {
    EXPECT_EQ(acdbTransactionManager, manager);
    manager->startTransaction();
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, line, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(object)->setEndPoint(AcGePoint3d(5, 5, 5));
    // A direct close is tolerated; the transaction still holds the object.
    EXPECT_EQ(object->close(), Acad::eOk);
    AcDbObject* direct = nullptr;
    EXPECT_EQ(acdbOpenObject(direct, line, AcDb::kForRead), Acad::eWasOpenForWrite);
    AcDbObject* again = nullptr;
    // The transaction gives out the object it already has, even for read while it is open for
    // write.
    EXPECT_EQ(manager->getObject(again, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(again, object);
    EXPECT_EQ(manager->endTransaction(), Acad::eOk);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(5, 5, 5)));
    // With the only transaction ended, ending, aborting and getting objects are each refused with
    // a status.
    EXPECT_EQ(manager->endTransaction(), Acad::eNoActiveTransactions);
    EXPECT_EQ(manager->abortTransaction(), Acad::eNoActiveTransactions);
    EXPECT_EQ(manager->getObject(again, line, AcDb::kForRead), Acad::eNoActiveTransactions);
}

TEST_F(Transactions, AbortPutsBackChangesAndErasesWhatWasMade) {
    manager->startTransaction();
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, line, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(object)->setEndPoint(AcGePoint3d(5, 5, 5));
    AcDbObject* space = nullptr;
    ASSERT_EQ(manager->getObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* made = new AcDbLine(AcGePoint3d(), AcGePoint3d(2, 0, 0));
    AcDbObjectId madeId;
    ASSERT_EQ(AcDbBlockTableRecord::cast(space)->appendAcDbEntity(madeId, made), Acad::eOk);
    // Puts the new line under the transaction, which from then on closes it, and here erases it on
    // abort.
    ASSERT_EQ(manager->addNewlyCreatedDBRObject(made), Acad::eOk);
    EXPECT_EQ(manager->abortTransaction(), Acad::eOk);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(madeId.isErased());
    AcDbObjectPointer<AcDbBlockTableRecord> model(db->modelSpaceId());
    // The block's own list must be back as well, without the id of the erased line.
    EXPECT_EQ(model->entityIds(), std::vector<AcDbObjectId>{line});
}

TEST_F(Transactions, AnInnerTransactionHandsItsObjectsToTheOuterOne) {
    manager->startTransaction();
    manager->startTransaction();
    EXPECT_EQ(manager->numActiveTransactions(), 2);
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, line, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(object)->setEndPoint(AcGePoint3d(7, 7, 7));
    ASSERT_EQ(manager->endTransaction(), Acad::eOk);
    AcDbObject* direct = nullptr;
    // The inner end left the line open for write, now held by the outer transaction.
    EXPECT_EQ(acdbOpenObject(direct, line, AcDb::kForRead), Acad::eWasOpenForWrite);
    // The outer abort also undoes what the inner one had ended with success: the end point goes
    // from (7, 7, 7) back to (1, 1, 0).
    ASSERT_EQ(manager->abortTransaction(), Acad::eOk);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(1, 1, 0)));
}

TEST_F(Transactions, UndoRecordingIsSwitchedOffAndOnAgain) {
    EXPECT_TRUE(db->undoRecording());
    db->disableUndoRecording(true);
    EXPECT_FALSE(db->undoRecording());
    db->disableUndoRecording(false);
    EXPECT_TRUE(db->undoRecording());
}

}  // namespace
