#pragma once
// The file reader's way of filling containers with what it has read, without the open
// protocol: records into tables, entities into blocks, entries into dictionaries.

#include <string>

#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

class ContainerAccess {
public:
    static void addRecord(AcDbSymbolTable& table, AcDbObjectId id) {
        table.m_records.push_back(id);
        table.m_names.forget();
    }
    // The name as a file gives it, which setName might refuse (none, a control character).
    static void nameAsRead(AcDbSymbolTableRecord& record, std::wstring name) {
        record.takeName(std::move(name));
    }
    // Moves every record of `from` to the end of `into`; their owner is the caller's to set.
    static void moveRecords(AcDbSymbolTable& from, AcDbSymbolTable& into) {
        into.m_records.insert(into.m_records.end(), from.m_records.begin(), from.m_records.end());
        from.m_records.clear();
        into.m_names.forget();
        from.m_names.forget();
    }
    static void addEntity(AcDbBlockTableRecord& block, AcDbObjectId id) {
        block.m_entities.push_back(id);
    }
    static void addEntry(AcDbDictionary& dictionary, const std::wstring& key, AcDbObjectId id);
};

}  // namespace platform::db
