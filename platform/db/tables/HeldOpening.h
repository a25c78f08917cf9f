#pragma once
// Opening into holders that close: a database's symbol table of a class, a record by its
// name (the table is open for read only while the name is looked up), and the entity a block
// iterator stands on; and adding a new record or entity, which is closed once its table or
// block has it and deleted when refused.

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace platform::db {

template <class Table>
Acad::ErrorStatus OpenTable(AcDbObjectPointer<Table>& table, AcDbDatabase& database,
                            AcDb::OpenMode mode) {
    Table* opened = nullptr;
    const Acad::ErrorStatus es = database.getSymbolTable(opened, mode);
    if (es == Acad::eOk) table.acquire(opened);
    return es;
}

template <class Record>
Acad::ErrorStatus OpenRecord(AcDbObjectPointer<Record>& record, AcDbObjectId tableId,
                             const ACHAR* name, AcDb::OpenMode mode) {
    AcDbObjectId id;
    {
        const AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
        if (table.openStatus() != Acad::eOk) return table.openStatus();
        if (const Acad::ErrorStatus es = table->getAt(name, id); es != Acad::eOk) return es;
    }
    return record.open(id, mode);
}

inline Acad::ErrorStatus OpenBlock(AcDbObjectPointer<AcDbBlockTableRecord>& block,
                                   AcDbDatabase* database, const ACHAR* name, AcDb::OpenMode mode) {
    return OpenRecord(block, database->blockTableId(), name, mode);
}

template <class Table, class Record>
Acad::ErrorStatus AddNewRecord(Table& table, std::unique_ptr<Record> record, AcDbObjectId& id) {
    AcDbObjectPointer<Record> held;
    Record* added = record.release();
    held.acquire(added);
    return table.add(id, held);
}

// Appends a new entity, which the block closes once it has it and which is deleted when
// refused.
inline Acad::ErrorStatus AppendNewEntity(AcDbBlockTableRecord& block, AcDbEntity* entity,
                                         AcDbObjectId& id) {
    AcDbEntityPointer held;
    held.acquire(entity);
    return block.appendAcDbEntity(id, held);
}

inline Acad::ErrorStatus OpenCurrentEntity(AcDbEntityPointer& entity,
                                           const AcDbBlockTableRecordIterator& walk,
                                           AcDb::OpenMode mode, bool openErased = false) {
    AcDbEntity* opened = nullptr;
    const Acad::ErrorStatus es = walk.getEntity(opened, mode, openErased);
    if (es == Acad::eOk) entity.acquire(opened);
    return es;
}

}  // namespace platform::db
