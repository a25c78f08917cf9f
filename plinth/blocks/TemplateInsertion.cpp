#include "plinth/blocks/TemplateInsertion.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"

namespace cmnAcadDB {

namespace {

// Objects in the entities' extension dictionaries travel with them on insertion.
void HardenExtensionDictionary(const AcDbObjectId& entityId) {
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || entity->extensionDictionary().isNull()) return;
    AcDbObjectPointer<AcDbDictionary> dictionary(entity->extensionDictionary(), AcDb::kForWrite);
    if (dictionary.openStatus() == Acad::eOk) dictionary->setTreatElementsAsHard(true);
}

// The entities of the template's model space, each with its extension dictionary hard.
Acad::ErrorStatus CollectModelSpace(AcDbDatabase& source, AcDbObjectIdArray& ids) {
    AcDbBlockTableRecord* space = nullptr;
    {
        AcDbObjectPointer<AcDbBlockTable> table(source.blockTableId(), AcDb::kForRead);
        if (table.openStatus() != Acad::eOk) {
            acutPrintf(L"SYS:> \nError getting BlockTable of DWG! cmnAcadDB::insertDwt\n");
            return table.openStatus();
        }
        if (const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
            es != Acad::eOk) {
            acutPrintf(L"\nSYS:> Error getting model space of DWG! cmnAcadDB::insertDwt\n");
            return es;
        }
    }
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace;
    modelSpace.acquire(space);
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (const Acad::ErrorStatus es = modelSpace->newIterator(raw, true, true); es != Acad::eOk) {
        acutPrintf(L"\nSYS:> Error iterating model space of DWG! cmnAcadDB::insertDwt\n");
        return es;
    }
    const std::unique_ptr<AcDbBlockTableRecordIterator> entities(raw);
    for (; !entities->done(); entities->step(true, true)) {
        AcDbObjectId id;
        if (entities->getEntityId(id) != Acad::eOk) continue;
        ids.append(id);
        HardenExtensionDictionary(id);
    }
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus insertDwt(AcDbObjectId& id, const CString& templateFile,
                            const AcGePoint3d& insertionPoint, const CString& blockName,
                            const CString& layerName) {
    AcDbDatabase* target = acdbHostApplicationServices()->workingDatabase();
    if (target == nullptr) return Acad::eNoDatabase;
    auto source = std::make_unique<AcDbDatabase>(false, false);
    if (const Acad::ErrorStatus es =
            source->readDwgFile(templateFile, AcDbDatabase::kForReadAndReadShare, false, nullptr);
        es != Acad::eOk) {
        acutPrintf(L"\nSYS:> Error reading DWG! cmnAcadDB::insertDwt\n");
        return es;
    }
    AcDbObjectIdArray entities;
    if (const Acad::ErrorStatus es = CollectModelSpace(*source, entities); es != Acad::eOk)
        return es;
    if (entities.isEmpty()) {
        acutPrintf(L"\nNo entities found in model space of DWG");
        return Acad::eNotApplicable;
    }
    AcDbObjectId blockId;
    if (const Acad::ErrorStatus es = target->insert(blockId, blockName, source.get(), true);
        es != Acad::eOk) {
        acutPrintf(L"\nSYS:> insert failed! cmnAcadDB::insertDwt\n");
        return es;
    }
    auto reference = std::make_unique<AcDbBlockReference>();
    reference->setDatabaseDefaults(target);
    reference->setBlockTableRecord(blockId);
    reference->setBlockTransform(AcGeMatrix3d::translation(insertionPoint.asVector()));
    if (!layerName.IsEmpty()) {
        AcDbObjectId layerId;
        // A layer that cannot be had leaves the reference on the current layer.
        if (createLayer(layerName, layerId, target, true) == Acad::eOk)
            reference->setLayer(layerId, true);
    }
    if (const Acad::ErrorStatus es = addToModelSpace(reference.get(), id, target); es != Acad::eOk)
        return es;
    reference.release();
    return Acad::eOk;
}

}  // namespace cmnAcadDB
