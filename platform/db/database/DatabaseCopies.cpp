// Copies between databases: a block written out as a drawing, a drawing brought in as a
// block, and objects copied into an owner of another drawing.

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/DeepCloner.h"
#include "platform/db/tables/BlockTable.h"

namespace {

// Gives null unless the id is a live id of this very database and its object is a block table
// record; the callers report that null as eInvalidInput.
const AcDbBlockTableRecord* BlockIn(const AcDbDatabase& database, const AcDbObjectId& id) {
    if (!id.isValid() || id.database() != &database || id.isErased()) return nullptr;
    return AcDbBlockTableRecord::cast(id.stub()->object());
}

// Copies every entity of the block, in order, into the target block.
Acad::ErrorStatus CopyEntities(platform::db::DeepCloner& cloner, const AcDbBlockTableRecord& block,
                               AcDbObjectId target) {
    for (const AcDbObjectId& id : block.entityIds()) {
        // Erased or null entries are passed over without an error. A failed copy, however, ends
        // the loop at once and leaves the entities already copied in the target.
        if (!id.isValid() || id.isErased()) continue;
        AcDbObjectId made;
        if (const Acad::ErrorStatus es = cloner.cloneEntityInto(id, target, made); es != Acad::eOk)
            return es;
    }
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, AcDbObjectId blockId) {
    output = nullptr;
    const AcDbBlockTableRecord* block = BlockIn(*this, blockId);
    if (block == nullptr) return Acad::eInvalidInput;
    // The new drawing is built with its default contents, so it already has a model space to
    // receive the block's entities. Until release() hands it over, the unique_ptr deletes it on a
    // failed return, and output stays null.
    auto drawing = std::make_unique<AcDbDatabase>(true, true);
    AcDbIdMapping mapping;
    platform::db::DeepCloner cloner(*this, *drawing, AcDb::kDrcIgnore, mapping);
    // Pairs the source block with its destination before any entity is copied, so the mapping
    // already holds the containers.
    cloner.map(blockId, drawing->modelSpaceId());
    if (const Acad::ErrorStatus es = CopyEntities(cloner, *block, drawing->modelSpaceId());
        es != Acad::eOk)
        return es;
    // Runs after the last entity, because extended data may name the handle of an object that is
    // copied later than its holder.
    cloner.translateXDataHandles();
    // The block's origin becomes the drawing's insertion base, and insert() turns it back: origin
    // (5,2) gives base (5,2), which gives origin (5,2) again.
    drawing->setInsbase(block->origin());
    output = drawing.release();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName,
                                       AcDbDatabase* source, bool) {
    blockId.setNull();
    if (source == nullptr || source == this || blockName == nullptr || *blockName == L'\0')
        return Acad::eInvalidInput;
    const AcDbBlockTableRecord* space = BlockIn(*source, source->modelSpaceId());
    if (space == nullptr) return Acad::eInvalidInput;
    AcDbObjectId made;
    {
        // The inner scope closes the block table before the cloning starts. Each early return
        // inside it leaves blockId null.
        AcDbObjectPointer<AcDbBlockTable> table(blockTableId(), AcDb::kForWrite);
        if (table.openStatus() != Acad::eOk) return table.openStatus();
        if (table->has(blockName)) return Acad::eDuplicateRecordName;
        auto block = std::make_unique<AcDbBlockTableRecord>();
        if (const Acad::ErrorStatus es = block->setName(blockName); es != Acad::eOk) return es;
        block->setOrigin(source->insbase());
        // When add fails, the unique_ptr still owns the record and deletes it. After success the
        // database owns it, so the pointer is released and the record only closed.
        if (const Acad::ErrorStatus es = table->add(made, block.get()); es != Acad::eOk) return es;
        block.release()->close();
    }
    AcDbIdMapping mapping;
    platform::db::DeepCloner cloner(*source, *this, AcDb::kDrcIgnore, mapping);
    cloner.map(source->modelSpaceId(), made);
    // Set before the entities are copied, so after a failed copy the caller still gets the id of
    // the partly filled block.
    blockId = made;
    const Acad::ErrorStatus es = CopyEntities(cloner, *space, made);
    if (es == Acad::eOk) cloner.translateXDataHandles();
    return es;
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids,
                                                   const AcDbObjectId& owner, AcDbIdMapping& idMap,
                                                   AcDb::DuplicateRecordCloning drc, bool) {
    if (!owner.isValid() || !owner.stub()->hasObject()) return Acad::eNullObjectId;
    // The copies go from this database to the one that holds the owner; the two must differ.
    AcDbDatabase* target = owner.database();
    if (target == this) return Acad::eWrongDatabase;
    const AcDbObject* container = owner.stub()->object();
    platform::db::DeepCloner cloner(*this, *target, drc, idMap);
    for (const AcDbObjectId& id : ids) {
        // Each id is checked only when its turn comes, so a bad one ends the call with the earlier
        // objects already copied.
        if (!id.isValid() || id.database() != this || !id.stub()->hasObject())
            return Acad::eWrongDatabase;
        const AcDbObject* object = id.stub()->object();
        AcDbObjectId made;
        // Stands for any pairing other than an entity into a block or a table record into a symbol
        // table.
        Acad::ErrorStatus es = Acad::eNotApplicable;
        if (object->isKindOf(AcDbEntity::desc()) &&
            container->isKindOf(AcDbBlockTableRecord::desc()))
            es = cloner.cloneEntityInto(id, owner, made);
        else if (object->isKindOf(AcDbSymbolTableRecord::desc()) &&
                 container->isKindOf(AcDbSymbolTable::desc()))
            es = cloner.cloneRecord(id, made);
        if (es != Acad::eOk) return es;
        AcDbIdPair pair(id, made, false);
        // Looks up the pair stored under this key, so that assign writes it back changed only by
        // the primary mark, which sets requested objects apart from those copied along with them.
        idMap.compute(pair);
        pair.setIsPrimary(true);
        idMap.assign(pair);
    }
    cloner.translateXDataHandles();
    return Acad::eOk;
}
