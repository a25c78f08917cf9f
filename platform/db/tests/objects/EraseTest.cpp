/*
 * Checks what erasing and unerasing do to an object, to the things it owns and to the lookups that
 * should pass over it. Changes go mostly through the Erase helper, which opens the object, calls
 * erase and closes it again, so a test sees the plain status. Since the helper opens for write, a
 * test must have closed its own pointer to the object before calling it, and the inner scopes in
 * the tests serve that.
 */
#include "platform/db/entities/Line.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class Erasing : public dbtest::DrawingTest {
protected:
    // Initialised after the base fixture is built, so the drawing exists by then and a test body
    // starts with this line already in model space.
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));

    static Acad::ErrorStatus Erase(AcDbObjectId id, bool erasing = true) {
        AcDbObject* object = nullptr;
        // Erased objects are admitted, so a second erase or an unerase gets as far as erase()
        // itself. Otherwise the opening would answer eWasErased before erase() was asked.
        if (const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForWrite, true);
            es != Acad::eOk)
            return es;
        // The status is held until after the close, so a refused erase does not leave the object
        // open for the next call.
        const Acad::ErrorStatus es = object->erase(erasing);
        object->close();
        return es;
    }
};

TEST_F(Erasing, EraseAndUneraseTurnTheFlagAndRefuseTurningItTwice) {
    EXPECT_EQ(Erase(line), Acad::eOk);
    EXPECT_TRUE(line.isErased());
    EXPECT_EQ(Erase(line), Acad::eWasErased);
    EXPECT_EQ(Erase(line, false), Acad::eOk);
    EXPECT_FALSE(line.isErased());
    EXPECT_EQ(Erase(line, false), Acad::eWasNotErased);
}

TEST_F(Erasing, ErasedEntitiesAreSkippedByIteratorsThatAskForIt) {
    const AcDbObjectId second = add(new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0)));
    ASSERT_EQ(Erase(line), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    space->newIterator(iterator);
    std::vector<AcDbObjectId> seen;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        seen.push_back(id);
    }
    EXPECT_EQ(seen, std::vector<AcDbObjectId>{second});
    // The arguments ask to start at the beginning and not to skip erased entities, so the same
    // iterator now begins with the line it passed over before.
    iterator->start(true, false);
    EXPECT_FALSE(iterator->done());
    AcDbObjectId first;
    iterator->getEntityId(first);
    EXPECT_EQ(first, line);
    // newIterator hands the iterator to the caller, who has to delete it.
    delete iterator;
}

TEST_F(Erasing, TheDrawingsOwnRecordsAndTablesCannotBeErased) {
    struct Case {
        const char* what;
        AcDbObjectId id;
    };
    const Case cases[] = {
        {"layer 0", platform::db::FindRecord(db.get(), platform::db::TableKind::kLayer, L"0")},
        {"the current layer", db->clayer()},
        {"ByLayer",
         platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, L"BYLAYER")},
        {"Continuous",
         platform::db::FindRecord(db.get(), platform::db::TableKind::kLinetype, L"continuous")},
        {"model space", db->modelSpaceId()},
        {"paper space", db->paperSpaceId()},
        {"the layer table", db->layerTableId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An id from a failed lookup would make the refusal below prove nothing, so it is ruled
        // out first.
        ASSERT_TRUE(c.id.isValid());
        EXPECT_EQ(Erase(c.id), Acad::eCannotBeErasedByCaller);
        EXPECT_FALSE(c.id.isErased());
    }
}

TEST_F(Erasing, AnExtensionDictionaryGoesAndComesBackWithItsObject) {
    AcDbObjectId dictionaryId;
    AcDbObjectId entryId;
    {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
        EXPECT_EQ(entity->createExtensionDictionary(), Acad::eAlreadyInDb);
        dictionaryId = entity->extensionDictionary();
    }
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        EXPECT_FALSE(dictionary->isTreatElementsAsHard());
        auto* record = new AcDbXrecord;
        ASSERT_EQ(dictionary->setAt(L"DATA", record, entryId), Acad::eOk);
        // setAt leaves the new record open, and the erases below need it closed.
        record->close();
    }
    // The dictionary goes with the entity; its entries only when it owns them hard.
    ASSERT_EQ(Erase(line), Acad::eOk);
    EXPECT_TRUE(dictionaryId.isErased());
    EXPECT_FALSE(entryId.isErased());
    // Unerased first, because erasing twice in a row is refused. The dictionary comes back with
    // the line and can then be opened for the change of ownership.
    ASSERT_EQ(Erase(line, false), Acad::eOk);
    // The temporary pointer closes the dictionary at the end of the statement, before the next
    // erase reaches it.
    AcDbObjectPointer<AcDbDictionary>(dictionaryId, AcDb::kForWrite)->setTreatElementsAsHard(true);
    ASSERT_EQ(Erase(line), Acad::eOk);
    EXPECT_TRUE(entryId.isErased());
    ASSERT_EQ(Erase(line, false), Acad::eOk);
    EXPECT_FALSE(dictionaryId.isErased());
    EXPECT_FALSE(entryId.isErased());
}

TEST_F(Erasing, ABlockDefinitionTakesItsEntitiesWithIt) {
    const AcDbObjectId block = dbtest::NewBlock(*db, L"B1");
    const AcDbObjectId inside =
        dbtest::AddTo(block, new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
    ASSERT_EQ(Erase(block), Acad::eOk);
    EXPECT_TRUE(inside.isErased());
    AcDbObjectPointer<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
    // Block names are compared without regard to case, so asking for "b1" would find "B1" if it
    // were still listed.
    EXPECT_FALSE(blocks->has(L"b1"));
}

}  // namespace
