// A definition's references as the drawing changes, answered from the database's index,
// against a walk over every block of the drawing.

#include <memory>
#include <set>
#include <string>

#include "platform/db/objects/UndoLog.h"
#include "platform/db/testing/BlockDrawing.h"

namespace {

using dbtest::AddBlock;
using dbtest::AddEntity;

// The live references of `block` found by walking every block's entities; with `nested`
// also those of the blocks that hold one.
std::set<AcDbObjectId> WalkReferences(AcDbDatabase& db, AcDbObjectId block, bool nested) {
    // Holds the blocks whose references count. Without nesting it stays at the one block asked
    // for.
    std::set<AcDbObjectId> blocks{block};
    std::set<AcDbObjectId> found;
    // Repeats the walk until no block joins the set. A block can join after blocks that refer to
    // it were already passed, so one walk could miss their references. The loop ends because a
    // block joins at most once.
    for (bool grew = true; grew;) {
        grew = false;
        AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
        AcDbBlockTableIterator* made = nullptr;
        table->newIterator(made);
        // newIterator leaves the iterator to its caller, and the unique_ptr deletes it.
        const std::unique_ptr<AcDbBlockTableIterator> records(made);
        for (; !records->done(); records->step()) {
            AcDbObjectId recordId;
            records->getRecordId(recordId);
            AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
            for (const AcDbObjectId& id : record->entityIds()) {
                if (id.isErased()) continue;
                AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
                // The open fails for entities that are not block references, and those are
                // skipped. The insert has to stay last: it runs only for a reference that leads to
                // a wanted block, and it gives false for one found in an earlier walk.
                if (reference.openStatus() != Acad::eOk ||
                    blocks.count(reference->blockTableRecord()) == 0 || !found.insert(id).second)
                    continue;
                // The block that holds this reference now counts too. For a reference to A inside
                // the holder, the holder joins, and the references to the holder are found in
                // turn.
                if (nested && blocks.insert(recordId).second) grew = true;
            }
        }
    }
    return found;
}

std::set<AcDbObjectId> Answer(AcDbObjectId block, bool nested) {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    AcDbObjectIdArray ids;
    // The second argument asks for direct references only, hence the negation.
    EXPECT_EQ(record->getBlockReferenceIds(ids, !nested), Acad::eOk);
    std::set<AcDbObjectId> answer;
    // The set would hide an id given twice, so each insert is checked to be the first.
    for (int i = 0; i < ids.length(); ++i) EXPECT_TRUE(answer.insert(ids[i]).second);
    return answer;
}

bool HoldsDefinitions(AcDbObjectId block) {
    return AcDbObjectPointer<AcDbBlockTableRecord>(block, AcDb::kForRead)
        ->hasAttributeDefinitions();
}

class BlockReferenceIndexTest : public dbtest::DrawingTest {
protected:
    // Without a block to go into, the reference is placed by the fixture's add; otherwise it
    // becomes part of the given block's content, which is how the tests make nesting.
    AcDbObjectId Insert(AcDbObjectId block, AcDbObjectId into = AcDbObjectId::kNull) {
        auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
        return into.isNull() ? add(reference) : AddEntity(into, reference);
    }
    void ExpectAnswersOfTheWalk(const std::string& step) {
        for (const AcDbObjectId& block : {a, b, holder})
            for (const bool nested : {false, true})
                EXPECT_EQ(Answer(block, nested), WalkReferences(*db, block, nested))
                    << step << (nested ? " nested" : " direct");
    }

    AcDbObjectId a = AddBlock(*db, L"А", AcGePoint3d::kOrigin);
    AcDbObjectId b = AddBlock(*db, L"Б", AcGePoint3d::kOrigin);
    AcDbObjectId holder = AddBlock(*db, L"Держатель", AcGePoint3d::kOrigin);
};

TEST_F(BlockReferenceIndexTest, AnswersFollowErasingRetargetingAndNesting) {
    const AcDbObjectId first = Insert(a);
    const AcDbObjectId second = Insert(a);
    Insert(a, holder);
    Insert(holder);
    ExpectAnswersOfTheWalk("built");
    // Directly there are the two plain references and the one inside the holder. With nesting, the
    // reference to the holder is the fourth.
    EXPECT_EQ(Answer(a, false).size(), 3u);
    EXPECT_EQ(Answer(a, true).size(), 4u);
    {
        AcDbObjectPointer<AcDbBlockReference> erased(first, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    ExpectAnswersOfTheWalk("erased");
    EXPECT_EQ(Answer(a, false).count(first), 0u);
    {
        // The last argument allows opening an erased object; without it the open would fail and
        // there would be nothing to unerase.
        AcDbObjectPointer<AcDbBlockReference> back(first, AcDb::kForWrite, true);
        ASSERT_EQ(back->erase(false), Acad::eOk);
    }
    ExpectAnswersOfTheWalk("unerased");
    {
        AcDbObjectPointer<AcDbBlockReference> moved(second, AcDb::kForWrite);
        // The reference keeps its id and only its target changes, so it must leave the answer for
        // a and appear in the answer for b.
        ASSERT_EQ(moved->setBlockTableRecord(b), Acad::eOk);
    }
    ExpectAnswersOfTheWalk("retargeted");
    EXPECT_EQ(Answer(b, false), (std::set<AcDbObjectId>{second}));
    Insert(b, holder);
    ExpectAnswersOfTheWalk("nested again");
    // The retargeted reference, the new one inside the holder, and the reference to the holder,
    // which now leads to b as well as to a.
    EXPECT_EQ(Answer(b, true).size(), 3u);
}

TEST_F(BlockReferenceIndexTest, UndoAndRedoPutTheAnswersBack) {
    const AcDbObjectId moved = Insert(a);
    Insert(a, holder);
    Insert(holder);
    platform::db::UndoLog& log = db->undoLog();
    // The retargeting and the insertion share a group, so the single undo below takes both back
    // and the single redo brings both again.
    log.beginGroup();
    {
        AcDbObjectPointer<AcDbBlockReference> reference(moved, AcDb::kForWrite);
        ASSERT_EQ(reference->setBlockTableRecord(b), Acad::eOk);
    }
    const AcDbObjectId added = Insert(b);
    log.endGroup();
    ExpectAnswersOfTheWalk("changed");
    EXPECT_EQ(Answer(b, false), (std::set<AcDbObjectId>{moved, added}));
    ASSERT_EQ(log.undo(), Acad::eOk);
    ExpectAnswersOfTheWalk("undone");
    // The retargeted reference has gone back to a, and the added one no longer counts as live.
    EXPECT_EQ(Answer(b, false).size(), 0u);
    // The moved reference, the one inside the holder and the reference to the holder.
    EXPECT_EQ(Answer(a, true).size(), 3u);
    ASSERT_EQ(log.redo(), Acad::eOk);
    ExpectAnswersOfTheWalk("redone");
    // The ids are the same as before the undo: redo brings back the same object, not a new one in
    // its place.
    EXPECT_EQ(Answer(b, false), (std::set<AcDbObjectId>{moved, added}));
}

TEST_F(BlockReferenceIndexTest, AReadDrawingAnswersAsTheSavedOne) {
    Insert(a);
    Insert(a, holder);
    Insert(holder);
    Insert(holder);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("blocks.dxf").c_str()), Acad::eOk);
    // Built without the default content, as a database that is to be filled by readDwgFile must
    // be.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(folder.Wide("blocks.dxf").c_str()), Acad::eOk);
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(read.getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId readA;
    AcDbObjectId readHolder;
    // The read drawing has object ids of its own, so the blocks are looked up by name and the ids
    // of the fixture are not used.
    table->getAt(L"А", readA);
    table->getAt(L"Держатель", readHolder);
    table->close();
    for (const bool nested : {false, true}) {
        EXPECT_EQ(Answer(readA, nested), WalkReferences(read, readA, nested));
        EXPECT_EQ(Answer(readHolder, nested), WalkReferences(read, readHolder, nested));
    }
    // One plain reference to a, one inside the holder, and the two references to the holder.
    EXPECT_EQ(Answer(readA, true).size(), 4u);
}

TEST_F(BlockReferenceIndexTest, AttributeDefinitionsAreTheBlocksContentNotItsFlags) {
    const AcDbObjectId definition =
        AddEntity(a, dbtest::NewDefinition(L"ТЕГ", L"", AcGePoint3d::kOrigin, AcDbObjectId::kNull));
    {
        // The flags are set against the content: b, without a definition, gets 2, and a, which has
        // one, gets 0. The answers below must follow the content. The scope closes both records
        // before they are opened again for reading.
        AcDbObjectPointer<AcDbBlockTableRecord> flagged(b, AcDb::kForWrite);
        flagged->setBlockFlags(2);
        AcDbObjectPointer<AcDbBlockTableRecord> holding(a, AcDb::kForWrite);
        holding->setBlockFlags(0);
    }
    EXPECT_FALSE(HoldsDefinitions(b));
    EXPECT_TRUE(HoldsDefinitions(a));
    {
        AcDbObjectPointer<AcDbAttributeDefinition> erased(definition, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    // An erased definition no longer counts, though the block's flags were not touched in between.
    EXPECT_FALSE(HoldsDefinitions(a));
}

}  // namespace
