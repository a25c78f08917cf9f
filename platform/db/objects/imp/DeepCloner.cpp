/*
 * Copies objects between databases by writing a source object to bytes and reading them into a new
 * object of the same class, while a filer swaps the ids it reads for those of the destination.
 * That swap can itself clone a record or an owned object, so copying recurses through translate,
 * cloneObject and copyData. The mapping, seeded by the constructor, ends the recursion: a new copy
 * is entered there before its data is read. cloneEntityInto and cloneRecord start a copy, and
 * translateXDataHandles belongs after the last of them.
 */
#include "platform/db/objects/imp/DeepCloner.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/XDataHandles.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/imp/ContainerAccess.h"

namespace platform::db {

namespace {

// Reads a source object's data, handing every reference to the cloner.
class TranslatingFiler : public MemoryDwgFiler {
public:
    TranslatingFiler(AcDbDatabase* from, std::vector<unsigned char> bytes, DeepCloner& cloner)
        : MemoryDwgFiler(AcDb::kWblockCloneFiler, from, std::move(bytes)), m_cloner(cloner) {}

    // Ownership ids pass true, so an object they name that is not copied yet is cloned. The two
    // pointer readers pass false and get null for it, unless it is a symbol table record.
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override {
        return translated(MemoryDwgFiler::readHardOwnershipId(id), *id, true);
    }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override {
        return translated(MemoryDwgFiler::readSoftOwnershipId(id), *id, true);
    }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override {
        return translated(MemoryDwgFiler::readHardPointerId(id), *id, false);
    }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override {
        return translated(MemoryDwgFiler::readSoftPointerId(id), *id, false);
    }

private:
    Acad::ErrorStatus translated(Acad::ErrorStatus es, AcDbObjectId& id, bool owned) {
        if (es == Acad::eOk) id = m_cloner.translate(id, owned);
        return es;
    }

    DeepCloner& m_cloner;
};

// Records the copy never overwrites: what every drawing has and means the same by.
bool IsFixedRecord(const AcDbSymbolTableRecord& record) {
    // The test is by name alone, whatever the table: a block named "0" counts as fixed just as
    // layer 0 does.
    for (const wchar_t* name : {L"0", L"ByLayer", L"ByBlock"})
        if (SameName(record.name(), name)) return true;
    return false;
}

}  // namespace

DeepCloner::DeepCloner(AcDbDatabase& from, AcDbDatabase& to, AcDb::DuplicateRecordCloning drc,
                       AcDbIdMapping& mapping)
    : m_from(from), m_to(to), m_drc(drc), m_mapping(mapping) {
    mapping.setOrigDb(&from);
    mapping.setDestDb(&to);
    // The loop counts on the TableKind values running without gaps from 0 to kViewport.
    // cloneRecord finds the destination table through these pairs and returns eMissingSymbolTable
    // without them.
    for (int kind = 0; kind <= static_cast<int>(TableKind::kViewport); ++kind)
        map(from.tableId(static_cast<TableKind>(kind)), to.tableId(static_cast<TableKind>(kind)));
    map(from.modelSpaceId(), to.modelSpaceId());
    map(from.paperSpaceId(), to.paperSpaceId());
    map(from.namedObjectsDictionaryId(), to.namedObjectsDictionaryId());
}

void DeepCloner::map(AcDbObjectId from, AcDbObjectId to, bool cloned) {
    if (from.isNull() || to.isNull()) return;
    m_mapping.assign(AcDbIdPair(from, to, cloned));
}

AcDbObjectId DeepCloner::lookUp(AcDbObjectId source) const {
    AcDbIdPair pair(source, AcDbObjectId::kNull, false);
    return m_mapping.compute(pair) ? pair.value() : AcDbObjectId::kNull;
}

AcDbObjectId DeepCloner::translate(AcDbObjectId source, bool owned) {
    if (source.isNull() || !source.isValid()) return AcDbObjectId::kNull;
    if (source.database() != &m_from) return source;
    if (const AcDbObjectId mapped = lookUp(source); !mapped.isNull()) return mapped;
    if (source.isErased() || !source.stub()->hasObject()) return AcDbObjectId::kNull;
    // A record is cloned even for a plain pointer, so an entity's layer comes along. A plain
    // pointer to anything else, say another entity, resolves only if that is mapped by now.
    if (source.stub()->object()->isKindOf(AcDbSymbolTableRecord::desc())) {
        AcDbObjectId made;
        return cloneRecord(source, made) == Acad::eOk ? made : AcDbObjectId::kNull;
    }
    return owned ? cloneObject(source) : AcDbObjectId::kNull;
}

Acad::ErrorStatus DeepCloner::copyData(AcDbObjectId source, AcDbObject& target) {
    // Snapshot and filer must use the same filer type, since what an object writes can depend on
    // it, as KeptIds shows for containers. Reading calls translate, which may clone further
    // objects before dwgInFields returns.
    TranslatingFiler in(
        &m_from, ObjectAccess::snapshot(*source.stub()->object(), AcDb::kWblockCloneFiler), *this);
    const Acad::ErrorStatus es = target.dwgInFields(&in);
    registerApplications(target);
    copyNamedRecords(*source.stub()->object(), target);
    // Frame handles belong to one database, so the copy starts with none; MendBlockRecords gives
    // new ones to a block whose begin handle is null.
    if (auto* block = AcDbBlockTableRecord::cast(&target))
        block->setFrameHandles(AcDbHandle(), AcDbHandle());
    return es;
}

AcDbObjectId DeepCloner::cloneObject(AcDbObjectId source) {
    AcRxObject* made = source.stub()->object()->isA()->create();
    auto copy = std::unique_ptr<AcDbObject>(AcDbObject::cast(made));
    if (copy == nullptr) {
        delete made;
        return AcDbObjectId::kNull;
    }
    AcDbObjectId id;
    if (m_to.addAcDbObject(id, copy.get()) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObject* object = copy.release();
    // Mapped before its data is read: when block B is copied, its entity E names B as owner, and
    // translate then finds the new B instead of cloning B again without end.
    map(source, id, true);
    m_made.push_back(id);
    copyData(source, *object);
    object->close();
    return id;
}

void DeepCloner::copyNamedRecords(const AcDbObject& source, AcDbObject& target) {
    const auto* dimension = AcDbDimension::cast(&source);
    auto* copy = AcDbDimension::cast(&target);
    if (dimension == nullptr || copy == nullptr) return;
    AcDbObjectId made;
    const AcDbObjectId picture = FindRecord(&m_from, TableKind::kBlock, dimension->dimBlockName());
    // The picture is set by id, because cloneRecord gives an anonymous block a new name and the
    // source's name could then mean another block.
    if (!picture.isNull() && cloneRecord(picture, made) == Acad::eOk) copy->setDimBlockId(made);
    const AcDbObjectId style = dimension->dimensionStyle();
    if (!style.isNull() && cloneRecord(style, made) == Acad::eOk) copy->setDimensionStyle(made);
}

void DeepCloner::translateXDataHandles() {
    const auto toCopy = [this](const AcDbHandle& named) {
        AcDbObjectId source;
        // A record kept by name has a pair in the mapping too, so a handle naming it becomes the
        // handle of the destination's record.
        if (m_from.getAcDbObjectId(source, false, named) != Acad::eOk) return AcDbHandle();
        const AcDbObjectId copy = lookUp(source);
        return copy.isNull() ? AcDbHandle() : copy.handle();
    };
    for (const AcDbObjectId& made : m_made) TranslateXDataHandles(made, toCopy);
}

Acad::ErrorStatus DeepCloner::cloneRecord(AcDbObjectId record, AcDbObjectId& made) {
    made = lookUp(record);
    if (!made.isNull()) return Acad::eOk;
    if (!record.isValid() || record.database() != &m_from) return Acad::eWrongDatabase;
    const auto* source = AcDbSymbolTableRecord::cast(record.stub()->object());
    if (source == nullptr) return Acad::eWrongObjectType;
    const AcDbObjectId tableId = lookUp(source->ownerId());
    auto* table = tableId.isValid() ? AcDbSymbolTable::cast(tableId.stub()->object()) : nullptr;
    if (table == nullptr) return Acad::eMissingSymbolTable;
    const auto* sourceBlock = AcDbBlockTableRecord::cast(source);
    // Anonymous blocks are not matched by name: *U1 in both databases may be two different blocks,
    // so the source's is copied and renamed below.
    const bool anonymous = sourceBlock != nullptr && sourceBlock->isAnonymous();
    const AcDbObjectId existing =
        anonymous ? AcDbObjectId::kNull
                  : table->findRecord(source->name(), AcDbObjectId::kNull, false);
    if (!existing.isNull()) {
        // Mapped before any overwriting, so that references back to this record from its own data
        // resolve to it.
        map(record, existing);
        made = existing;
        const auto* kept = AcDbSymbolTableRecord::cast(existing.stub()->object());
        // With kDrcReplace layer 0 is still kept, while a layer named Walls goes on to be
        // overwritten in place and keeps its id.
        if (m_drc != AcDb::kDrcReplace || IsFixedRecord(*kept)) return Acad::eOk;
        AcDbObject* target = nullptr;
        if (const Acad::ErrorStatus es = acdbOpenObject(target, existing, AcDb::kForWrite);
            es != Acad::eOk)
            return es;
        if (auto* block = AcDbBlockTableRecord::cast(target))
            for (const AcDbObjectId& id : block->entityIds()) {
                AcDbObject* old = nullptr;
                if (acdbOpenObject(old, id, AcDb::kForWrite) != Acad::eOk) continue;
                old->erase();
                old->close();
            }
        const Acad::ErrorStatus es = copyData(record, *target);
        target->close();
        return es;
    }
    made = cloneObject(record);
    if (made.isNull()) return Acad::eOutOfMemory;
    if (anonymous) {
        auto* block = AcDbBlockTableRecord::cast(made.stub()->object());
        ObjectAccess::open(*block, AcDb::kForWrite, false);
        // For a source named *U3 the second character is U, which picks the series of the new
        // name. The name is set before addRecord, so the table takes the block under it.
        block->setName(AcDbBlockTable::cast(table)->nextAnonymousName(source->name()[1]).c_str());
        block->close();
    }
    ContainerAccess::addRecord(*table, made);
    return Acad::eOk;
}

Acad::ErrorStatus DeepCloner::cloneEntityInto(AcDbObjectId entity, AcDbObjectId block,
                                              AcDbObjectId& made) {
    made.setNull();
    if (!entity.isValid() || entity.database() != &m_from) return Acad::eWrongDatabase;
    if (entity.isErased()) return Acad::eWasErased;
    auto* target = block.isValid() ? AcDbBlockTableRecord::cast(block.stub()->object()) : nullptr;
    if (target == nullptr || block.database() != &m_to) return Acad::eInvalidInput;
    // The entity's own block stands for the target, so that it is not copied as well.
    const AcDbObjectId owner = entity.stub()->object()->ownerId();
    // An owner mapped already, as model space is by the constructor, keeps its pair even when the
    // target is another block; hence the explicit setOwner below.
    if (lookUp(owner).isNull()) map(owner, block);
    made = cloneObject(entity);
    if (made.isNull()) return Acad::eOutOfMemory;
    ObjectAccess::setOwner(*made.stub()->object(), block);
    ContainerAccess::addEntity(*target, made);
    AcDbIdPair pair(entity, made, true, true);
    m_mapping.assign(pair);
    return Acad::eOk;
}

void DeepCloner::registerApplications(const AcDbObject& object) {
    const auto& apps = ObjectAccess::xdata(const_cast<AcDbObject&>(object));
    if (apps.empty()) return;
    AcDbRegAppTable* table = nullptr;
    if (acdbOpenObject(table, m_to.regAppTableId(), AcDb::kForWrite) != Acad::eOk) return;
    for (const XDataApp& app : apps) {
        if (table->has(app.name.c_str())) continue;
        auto* record = new AcDbRegAppTableRecord;
        // The table takes the record when add succeeds, and closing it is then enough; otherwise
        // it is still owned here and deleted.
        if (record->setName(app.name.c_str()) == Acad::eOk && table->add(record) == Acad::eOk)
            record->close();
        else
            delete record;
    }
    table->close();
}

}  // namespace platform::db
