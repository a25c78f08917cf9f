#include "plinth/blocks/BlockExtents.h"

#include <memory>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "plinth/common/EntityTransforms.h"

namespace cmnAcadDB {

void getBlockOnlyExtents(const AcDbObjectId& referenceId, AcDbExtents& extents) {
    AcDbObjectId blockId;
    AcGeMatrix3d transform;
    {
        AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) return;
        blockId = reference->blockTableRecord();
        transform = reference->blockTransform();
    }
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (block->newIterator(raw) != Acad::eOk) return;
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    for (; !walk->done(); walk->step()) {
        AcDbEntityPointer entity;
        if (platform::db::OpenCurrentEntity(entity, *walk, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents box;
        if (!entity->isKindOf(AcDbAttributeDefinition::desc()) &&
            entity->getGeomExtents(box) == Acad::eOk)
            extents.addExt(box);
    }
    extents.transformBy(transform);
}

bool getBlockRefOnlyExtents(AcDbExtents& extents, AcDbBlockReference* reference) {
    if (reference == nullptr) return false;
    AcDbVoidPtrArray pieces;
    if (reference->explode(pieces) != Acad::eOk || pieces.isEmpty()) return false;
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    for (void* piece : pieces) entities.emplace_back(static_cast<AcDbEntity*>(piece));
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbExtents box;
    bool contributed = false;
    for (const auto& entity : entities) {
        cmnCommonFuncs::transformToUcs(entity.get(), database);
        AcDbExtents part;
        if (entity->isKindOf(AcDbAttributeDefinition::desc()) ||
            entity->getGeomExtents(part) != Acad::eOk)
            continue;
        box.addExt(part);
        contributed = true;
    }
    extents = box;
    return contributed;
}

bool getBlockRefOnlyExtents(AcDbExtents& extents, const AcDbObjectId& referenceId) {
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return false;
    return getBlockRefOnlyExtents(extents, reference.object());
}

}  // namespace cmnAcadDB
