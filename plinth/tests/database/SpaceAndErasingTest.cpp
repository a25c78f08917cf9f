#include <gtest/gtest.h>

#include <memory>

#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/ed/CurrentUcs.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;

class SpaceEntities : public DocumentSession {};

AcDbObjectId OwnerOf(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    return entity->ownerId();
}

TEST_F(SpaceEntities, AddedEntitiesAreInTheirSpaceAndClosed) {
    struct Case {
        Acad::ErrorStatus (*add)(AcDbEntity*, AcDbObjectId&, AcDbDatabase*);
        AcDbObjectId (AcDbDatabase::*space)() const;
    };
    for (const Case& c : {Case{addToModelSpace, &AcDbDatabase::modelSpaceId},
                          Case{addToPaperSpace, &AcDbDatabase::paperSpaceId}}) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        AcDbObjectId id;
        ASSERT_EQ(c.add(line, id, db()), Acad::eOk);
        EXPECT_EQ(OwnerOf(id), (db()->*c.space)());
        EXPECT_FALSE(line->isWriteEnabled());
        AcDbObjectPointer<AcDbEntity> reopened(id, AcDb::kForWrite);
        EXPECT_EQ(reopened.openStatus(), Acad::eOk);
    }
}

TEST_F(SpaceEntities, TheWorkingDatabaseIsTheDefault) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(addToModelSpace(line, id), Acad::eOk);
    EXPECT_EQ(id.database(), db());
}

TEST_F(SpaceEntities, ANullDatabaseLeavesTheEntityOpenAndOutsideAnyDatabase) {
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(line.get(), id, nullptr), Acad::eNullObjectPointer);
    EXPECT_EQ(addToPaperSpace(line.get(), id, nullptr), Acad::eNullObjectPointer);
    EXPECT_TRUE(line->objectId().isNull());
    EXPECT_TRUE(line->isWriteEnabled());
}

TEST_F(SpaceEntities, AnEntityOfADatabaseAlreadyIsRefusedAndNotClosed) {
    const AcDbObjectId first = addLine(db());
    AcDbObjectPointer<AcDbLine> line(first, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(line, id, db()), Acad::eAlreadyInDb);
    EXPECT_TRUE(line->isWriteEnabled());
}

TEST_F(SpaceEntities, ADrawingThatMayNotChangeRefusesAndTheEntityStaysTheCallers) {
    acDocManager->unlockDocument(document);
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(line.get(), id, db()), Acad::eLockViolation);
    EXPECT_TRUE(line->objectId().isNull());
}

TEST_F(SpaceEntities, AnEntityGivenInTheUcsIsStoredInTheWorld) {
    AcGeMatrix3d ucs;
    ucs.setToTranslation(AcGeVector3d(10, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(addToUcsModelSpace(line, id, db()), Acad::eOk);
    AcDbObjectPointer<AcDbLine> stored(id, AcDb::kForRead);
    EXPECT_EQ(stored->startPoint(), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(stored->endPoint(), AcGePoint3d(11, 0, 0));
}

class Erasing : public DocumentSession {
protected:
    static bool erased(const AcDbObjectId& id) { return id.isErased(); }

    AcDbObjectId lineOnLockedLayer() {
        const AcDbObjectId line = addLine(db());
        AcDbObjectPointer<AcDbLayerTable> layers(db()->layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        layer->setName(L"Замок");
        AcDbObjectId layerId;
        EXPECT_EQ(layers->add(layerId, layer), Acad::eOk);
        {
            AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
            entity->setLayer(layerId);
        }
        layer->setIsLocked(true);
        return line;
    }
};

TEST_F(Erasing, OneEntityIsUnhighlightedAndErased) {
    const AcDbObjectId id = addLine(db());
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        entity->highlight();
    }
    EXPECT_EQ(EraseEntityES(id), Acad::eOk);
    EXPECT_TRUE(erased(id));
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, true);
    EXPECT_FALSE(entity->isHighlighted());
}

TEST_F(Erasing, OneEntityRefusalsCarryTheirStatus) {
    const AcDbObjectId gone = addLine(db());
    ASSERT_EQ(EraseEntityES(gone), Acad::eOk);
    EXPECT_EQ(EraseEntityES(AcDbObjectId()), Acad::eNullObjectId);
    EXPECT_EQ(EraseEntityES(gone), Acad::eWasErased);
    const AcDbObjectId locked = lineOnLockedLayer();
    EXPECT_EQ(EraseEntityES(locked), Acad::eOnLockedLayer);
    EXPECT_FALSE(erased(locked));
}

TEST_F(Erasing, AnIdWithoutAnObjectIsNotValid) {
    AcDbObjectId id;
    ASSERT_EQ(db()->getAcDbObjectId(id, true, db()->handseed()), Acad::eOk);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(EraseEntityES(id), Acad::eInvalidObjectId);
}

TEST_F(Erasing, ListsPassOverErasedAndNullIds) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId gone = addLine(db());
    const AcDbObjectId last = addLine(db());
    ASSERT_EQ(EraseEntityES(gone), Acad::eOk);
    AcArray<AcDbObjectId> ids;
    ids.append(first);
    ids.append(gone);
    ids.append(AcDbObjectId());
    ids.append(last);
    EXPECT_EQ(EraseEntitysES(ids), Acad::eOk);
    EXPECT_TRUE(erased(first));
    EXPECT_TRUE(erased(last));
}

TEST_F(Erasing, AListStopsAtTheFirstRefusalAndKeepsWhatWasErased) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId locked = lineOnLockedLayer();
    const AcDbObjectId last = addLine(db());
    AcArray<AcDbObjectId> ids;
    ids.append(first);
    ids.append(locked);
    ids.append(last);
    EXPECT_EQ(EraseEntitysES(ids), Acad::eOnLockedLayer);
    EXPECT_FALSE(EraseEntitys(ids));
    EXPECT_TRUE(erased(first));
    EXPECT_FALSE(erased(locked));
    EXPECT_FALSE(erased(last));
}

TEST_F(Erasing, DeleteAllErasesWhatItCanAndLeavesTheListAlone) {
    const AcDbObjectId first = addLine(db());
    const AcDbObjectId locked = lineOnLockedLayer();
    const AcDbObjectId last = addLine(db());
    AcArray<AcDbObjectId> ids;
    ids.append(first);
    ids.append(locked);
    ids.append(AcDbObjectId());
    ids.append(last);
    DeleteAll(ids);
    EXPECT_EQ(ids.length(), 4);
    EXPECT_TRUE(erased(first));
    EXPECT_FALSE(erased(locked));
    EXPECT_TRUE(erased(last));
}

TEST_F(Erasing, AnEmptyModelSpaceIsErasedAtOnce) {
    const AcDbObjectId paper = [this] {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        AcDbObjectId id;
        EXPECT_EQ(addToPaperSpace(line, id, db()), Acad::eOk);
        return id;
    }();
    EXPECT_TRUE(EraseAllInModalSpace(db()));
    EXPECT_FALSE(erased(paper));
    EXPECT_FALSE(EraseAllInModalSpace(nullptr));
}

TEST_F(Erasing, ModelSpaceGoesWithTheEntriesOfItsEntitiesExtensionDictionaries) {
    const AcDbObjectId line = addLine(db());
    const AcDbObjectId other = addLine(db());
    AcDbObjectId dictionaryId;
    AcDbObjectId recordId;
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
        dictionaryId = entity->extensionDictionary();
        AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> record;
        record.create();
        ASSERT_EQ(dictionary->setAt(L"ДАННЫЕ", record, recordId), Acad::eOk);
    }
    const AcDbObjectId locked = lineOnLockedLayer();
    EXPECT_TRUE(EraseAllInModalSpace(db()));
    EXPECT_TRUE(erased(line));
    EXPECT_TRUE(erased(other));
    EXPECT_TRUE(erased(dictionaryId));
    EXPECT_TRUE(erased(recordId));
    EXPECT_FALSE(erased(locked));
}

}  // namespace
