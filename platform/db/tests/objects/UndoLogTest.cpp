/*
 * Makes changes inside and outside undo groups, then steps back and forth through the log and
 * reads the drawing after each step. A group opens with beginGroup, collects the changes until the
 * matching endGroup, and is then undone or redone as one. The helpers open and close their object
 * within the call, because an undo is refused while an object it concerns is open.
 */
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class UndoLogTest : public dbtest::DrawingTest {
protected:
    platform::db::UndoLog& log() { return db->undoLog(); }

    AcGePoint3d endOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
        return line->endPoint();
    }
    size_t spaceCount() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        return space->entityIds().size();
    }
    void moveEnd(const AcDbObjectId& id, const AcGePoint3d& end) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->setEndPoint(end);
    }
};

TEST_F(UndoLogTest, UndoPutsBackWhatAGroupChangedAndRedoBringsItAgain) {
    // Added before the group opens, so no undo here takes the line itself away.
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    log().beginGroup();
    moveEnd(line, {5, 5, 0});
    // Two moves of one line in one group: undo must go past (5, 5, 0) to (1, 0, 0), and redo must
    // end at (7, 7, 0).
    moveEnd(line, {7, 7, 0});
    const AcDbObjectId circle = add(new AcDbCircle({2, 2, 0}, AcGeVector3d::kZAxis, 1));
    log().endGroup();
    ASSERT_EQ(log().undoCount(), 1u);

    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_EQ(endOf(line), AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(circle.isErased());
    EXPECT_EQ(spaceCount(), 1u);
    // The single group is already undone, so there is nothing further back to go to.
    EXPECT_EQ(log().undo(), Acad::eNotApplicable);

    ASSERT_EQ(log().redo(), Acad::eOk);
    EXPECT_EQ(endOf(line), AcGePoint3d(7, 7, 0));
    EXPECT_FALSE(circle.isErased());
    EXPECT_EQ(spaceCount(), 2u);
    EXPECT_EQ(log().redo(), Acad::eNotApplicable);
    // A group that was redone can be undone again.
    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_TRUE(circle.isErased());
}

TEST_F(UndoLogTest, AnErasureIsUndoneAndGroupsComeBackLastFirst) {
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    log().beginGroup();
    moveEnd(line, {2, 0, 0});
    log().endGroup();
    log().beginGroup();
    {
        // The scope closes the line before the group ends and the undo needs it.
        AcDbObjectPointer<AcDbLine> open(line, AcDb::kForWrite);
        open->erase();
    }
    log().endGroup();
    // The last group held only the erasure, so the line returns with the end point the first group
    // gave it, (2, 0, 0).
    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_FALSE(line.isErased());
    EXPECT_EQ(endOf(line), AcGePoint3d(2, 0, 0));
    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_EQ(endOf(line), AcGePoint3d(1, 0, 0));
}

TEST_F(UndoLogTest, NestedGroupsAreOneAndANewChangeForgetsWhatCouldBeRedone) {
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    log().beginGroup();
    log().beginGroup();
    moveEnd(line, {2, 0, 0});
    // Ends the inner group only; the outer one is still open, and an undo is refused until it ends
    // too.
    log().endGroup();
    EXPECT_TRUE(log().groupOpen());
    EXPECT_EQ(log().undo(), Acad::eWasOpenForWrite);
    moveEnd(line, {3, 0, 0});
    log().endGroup();
    // The moves to (2, 0, 0) and (3, 0, 0) count as one group, and one undo takes back both.
    EXPECT_EQ(log().undoCount(), 1u);
    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_EQ(endOf(line), AcGePoint3d(1, 0, 0));
    log().beginGroup();
    moveEnd(line, {4, 0, 0});
    log().endGroup();
    // The undo had left one group to redo; the new change dropped it, since it starts from a state
    // that group did not follow.
    EXPECT_EQ(log().redoCount(), 0u);
}

TEST_F(UndoLogTest, NothingIsKeptOutsideAGroupOrWhileRecordingIsOff) {
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    moveEnd(line, {2, 0, 0});
    db->disableUndoRecording(true);
    log().beginGroup();
    moveEnd(line, {3, 0, 0});
    log().endGroup();
    db->disableUndoRecording(false);
    // The first move had no group and the second was not recorded, so not even an empty group is
    // counted.
    EXPECT_EQ(log().undoCount(), 0u);
    EXPECT_EQ(log().undo(), Acad::eNotApplicable);
}

TEST_F(UndoLogTest, AGroupWithAnOpenObjectIsNotUndone) {
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    log().beginGroup();
    moveEnd(line, {2, 0, 0});
    log().endGroup();
    // Held open for read on purpose across the undo, which must then change nothing and keep its
    // group for a later try.
    AcDbObjectPointer<AcDbLine> open(line, AcDb::kForRead);
    EXPECT_EQ(log().undo(), Acad::eWasOpenForRead);
    EXPECT_EQ(open->endPoint(), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(log().undoCount(), 1u);
}

// A dictionary entry given a new object erases the one it named: the undo brings that one back
// under the key, and the redo the new one again.
TEST_F(UndoLogTest, AnEntryReplacedInADictionaryComesBackWithTheUndo) {
    // Each call puts a fresh record under the same key and returns its id, so the second call
    // replaces the first one's record.
    const auto put = [&] {
        AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        AcDbObjectId id;
        EXPECT_EQ(named->setAt(L"ENTRY", record, id), Acad::eOk);
        return id;
    };
    // Put outside the group, so that undoing goes back to this entry and not to an empty key.
    const AcDbObjectId old = put();
    log().beginGroup();
    const AcDbObjectId replacing = put();
    log().endGroup();
    EXPECT_TRUE(old.isErased());
    const auto entry = [&] {
        AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
        AcDbObjectId id;
        named->getAt(L"ENTRY", id);
        return id;
    };

    ASSERT_EQ(log().undo(), Acad::eOk);
    EXPECT_EQ(entry(), old);
    EXPECT_FALSE(old.isErased());
    EXPECT_TRUE(replacing.isErased());

    ASSERT_EQ(log().redo(), Acad::eOk);
    // The ids stay the same through undo and redo: only which of the two is erased, and which one
    // the key names, changes over.
    EXPECT_EQ(entry(), replacing);
    EXPECT_TRUE(old.isErased());
    EXPECT_FALSE(replacing.isErased());
}

}  // namespace
