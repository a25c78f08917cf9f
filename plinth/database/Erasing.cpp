#include "plinth/database/Erasing.h"

#include <memory>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/HeldOpening.h"

namespace cmnAcadDB {
namespace {

Acad::ErrorStatus UnhighlightAndErase(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk) return entity.openStatus();
    if (const Acad::ErrorStatus es = entity->unhighlight(kNullSubent, false); es != Acad::eOk)
        return es;
    return entity->erase(true);
}

bool Erasable(const AcDbObjectId& id) { return !id.isNull() && id.isValid() && !id.isErased(); }

// Marks the entity's extension dictionary as owning its entries, so they are erased with
// it.
void HardenExtensionDictionary(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || entity->extensionDictionary().isNull()) return;
    AcDbObjectPointer<AcDbDictionary> dictionary(entity->extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() == Acad::eOk) dictionary->setTreatElementsAsHard(true);
}

// The entities of model space, each extension dictionary set to own its entries; the
// record is closed again before anything is erased.
bool ModelSpaceEntities(AcDbDatabase* database, AcArray<AcDbObjectId>& ids) {
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (platform::db::OpenBlock(space, database, ACDB_MODEL_SPACE, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (space->newIterator(iterator, true, true) != Acad::eOk) return false;
    std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbObjectId id;
        if (iterator->getEntityId(id) != Acad::eOk) continue;
        ids.append(id);
        HardenExtensionDictionary(id);
    }
    return true;
}

}  // namespace

Acad::ErrorStatus EraseEntityES(const AcDbObjectId& id) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eInvalidObjectId;
    if (id.isErased()) return Acad::eWasErased;
    return UnhighlightAndErase(id);
}

Acad::ErrorStatus EraseEntitysES(const AcArray<AcDbObjectId>& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        if (!Erasable(ids[i])) continue;
        if (const Acad::ErrorStatus es = UnhighlightAndErase(ids[i]); es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

bool EraseEntitys(const AcArray<AcDbObjectId>& ids) { return EraseEntitysES(ids) == Acad::eOk; }

void DeleteAll(AcArray<AcDbObjectId>& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk) entity->erase(true);
    }
}

bool EraseAllInModalSpace(AcDbDatabase* database) {
    AcArray<AcDbObjectId> ids;
    if (!ModelSpaceEntities(database, ids)) return false;
    if (!ids.isEmpty()) DeleteAll(ids);
    return true;
}

}  // namespace cmnAcadDB
