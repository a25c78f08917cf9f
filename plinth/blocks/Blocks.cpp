#include "plinth/blocks/Blocks.h"

#include <memory>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/HeldOpening.h"
#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {
namespace {

AcDbDatabase* Resolve(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

// Calls `visit` with the id of every record of the block table, from the first.
template <class Visit>
Acad::ErrorStatus ForEachBlock(AcDbDatabase* database, Visit visit) {
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbBlockTableIterator* raw = nullptr;
    if (const Acad::ErrorStatus es = table->newIterator(raw); es != Acad::eOk) return es;
    const std::unique_ptr<AcDbBlockTableIterator> walk(raw);
    for (; !walk->done(); walk->step()) {
        AcDbObjectId id;
        if (walk->getRecordId(id) != Acad::eOk) continue;
        if (const Acad::ErrorStatus es = visit(id); es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

bool Starred(const CString& name) { return !name.IsEmpty() && name[0] == L'*'; }

bool StartsWith(const CString& name, const CString& prefix) {
    return name.GetLength() >= prefix.GetLength() && name.Left(prefix.GetLength()) == prefix;
}

}  // namespace

Acad::ErrorStatus getAllEntitiesFromBlockRecord(const CString& blockName, AcDbObjectIdArray& ids,
                                                AcDbDatabase* database) {
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTableRecord> block;
    if (const Acad::ErrorStatus es =
            platform::db::OpenBlock(block, database, blockName, AcDb::kForWrite);
        es != Acad::eOk)
        return es;
    AcDbBlockTableRecordIterator* rawWalk = nullptr;
    if (const Acad::ErrorStatus es = block->newIterator(rawWalk); es != Acad::eOk) return es;
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(rawWalk);
    for (; !walk->done(); walk->step()) {
        AcDbEntityPointer entity;
        if (platform::db::OpenCurrentEntity(entity, *walk, AcDb::kForWrite) == Acad::eOk)
            ids.append(entity->objectId());
    }
    return Acad::eOk;
}

Acad::ErrorStatus getAllDwgBlockNames(AcDbDatabase* database, std::vector<CString>& names,
                                      bool skipStarred) {
    names.clear();
    if (database == nullptr) return Acad::eInvalidInput;
    return ForEachBlock(database, [&](const AcDbObjectId& id) {
        const CString name = getRecordName(id);
        if (!skipStarred || !Starred(name)) names.push_back(name);
        return Acad::eOk;
    });
}

Acad::ErrorStatus getAllDwgXRefBlockNames(AcDbDatabase* database, std::vector<CString>& names,
                                          bool skipStarred) {
    names.clear();
    database = Resolve(database);
    if (database == nullptr) return Acad::eInvalidInput;
    return ForEachBlock(database, [&](const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        if (block.openStatus() != Acad::eOk) return block.openStatus();
        const CString name = getRecordName(block.object());
        if (block->isFromExternalReference() && (!skipStarred || !Starred(name)))
            names.push_back(name);
        return Acad::eOk;
    });
}

Acad::ErrorStatus createAnonymousBlock(AcDbDatabase* database, AcDbObjectId& id) {
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectPointer<AcDbBlockTableRecord> block;
    block.create();
    block->setPathName(L"");
    const Acad::ErrorStatus es = block->setName(L"*U");
    return es == Acad::eOk ? table->add(id, block) : es;
}

Acad::ErrorStatus getBlockId(AcDbObjectId& id, const CString& blockName, AcDbDatabase* database) {
    if (blockName.IsEmpty()) return Acad::eInvalidBlockName;
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    return table->getAt(blockName, id);
}

CString getRecordName(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
    CheckStatus(record.openStatus());
    return getRecordName(record.object());
}

CString getRecordName(const AcDbSymbolTableRecord* record) {
    if (record == nullptr) return CString();
    // The record's own text, copied once: every block reference's load names its block.
    const ACHAR* name = nullptr;
    CheckStatus(record->getName(name));
    return CString(name);
}

bool getBlockRecordName(const AcDbObjectId& id, CString& name) {
    try {
        name = getRecordName(id);
        return true;
    } catch (...) {
        return false;
    }
}

Acad::ErrorStatus getBlockName(AcDbObjectId id, CString& name, AcDbDatabase*) {
    try {
        name = getRecordName(id);
        return Acad::eOk;
    } catch (const CErrorStatus& error) {
        return error.GetErrorStatus();
    }
}

Acad::ErrorStatus getBlocksByPrefix(AcDbObjectIdArray& ids, std::vector<CString>& names,
                                    const CString& prefix, AcDbDatabase* database) {
    if (prefix.IsEmpty()) return Acad::eInvalidBlockName;
    database = Resolve(database);
    if (database == nullptr) return Acad::eInvalidInput;
    return ForEachBlock(database, [&](const AcDbObjectId& id) {
        const CString name = getRecordName(id);
        if (StartsWith(name, prefix)) {
            ids.append(id);
            names.push_back(name);
        }
        return Acad::eOk;
    });
}

Acad::ErrorStatus getBlocksByName(AcDbObjectIdArray& ids, const CString& blockName,
                                  AcDbDatabase* database) {
    if (blockName.IsEmpty()) return Acad::eInvalidBlockName;
    database = Resolve(database);
    if (database == nullptr) return Acad::eInvalidInput;
    return ForEachBlock(database, [&](const AcDbObjectId& id) {
        if (getRecordName(id).Compare(blockName) == 0) ids.append(id);
        return Acad::eOk;
    });
}

Acad::ErrorStatus getBlockAllRefObjId(AcDbObjectIdArray& ids, const CString& blockName,
                                      AcDbDatabase* database) {
    ids.removeAll();
    if (blockName.IsEmpty()) return Acad::eInvalidBlockName;
    database = Resolve(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectId modelSpace;
    if (const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, modelSpace); es != Acad::eOk)
        return es;
    AcDbObjectId blockId;
    if (const Acad::ErrorStatus es = table->getAt(blockName, blockId); es != Acad::eOk) return es;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    AcDbObjectIdArray references;
    if (const Acad::ErrorStatus es = block->getBlockReferenceIds(references, true, true);
        es != Acad::eOk)
        return es;
    for (const AcDbObjectId& id : references) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() == Acad::eOk && reference->blockId() == modelSpace)
            ids.append(id);
    }
    return Acad::eOk;
}

void getBlocksAllRefObjId(const CString& prefix, AcDbObjectIdArray& ids, AcDbDatabase* database) {
    AcDbObjectIdArray blocks;
    std::vector<CString> names;
    getBlocksByPrefix(blocks, names, prefix, database);
    for (const CString& name : names) {
        AcDbObjectIdArray references;
        if (getBlockAllRefObjId(references, name, database) != Acad::eOk) continue;
        for (const AcDbObjectId& id : references) ids.append(id);
    }
}

}  // namespace cmnAcadDB
