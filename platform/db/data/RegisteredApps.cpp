#include "platform/db/data/RegisteredApps.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/db/data/FoldedNames.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/RegAppTable.h"

namespace platform::db {

namespace {

using Records = std::unordered_map<std::wstring, AcDbObjectId, FoldedHash, FoldedEqual>;

// Never destroyed: a drawing deleted while the process ends still tells it.
std::unordered_map<const AcDbDatabase*, Records>& Known() {
    static auto* known = new std::unordered_map<const AcDbDatabase*, Records>;
    return *known;
}

// The record still stands under that name.
bool Stands(const AcDbObjectId& id, std::wstring_view name) {
    if (!id.isValid() || id.isErased()) return false;
    const auto* record = static_cast<const AcDbSymbolTableRecord*>(id.stub()->object());
    return FoldedEqual{}(record->name(), name);
}

AcDbObjectId FindInTable(AcDbDatabase& database, const ACHAR* name) {
    AcDbRegAppTable* table = nullptr;
    AcDbObjectId id;
    if (database.getRegAppTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
}

}  // namespace

bool IsAppRegistered(AcDbDatabase& database, const ACHAR* name) {
    if (name == nullptr) return false;
    const std::wstring_view wanted(name);
    Records& records = Known()[&database];
    if (const auto known = records.find(wanted); known != records.end()) {
        if (Stands(known->second, wanted)) return true;
        records.erase(known);
    }
    const AcDbObjectId id = FindInTable(database, name);
    if (id.isNull()) return false;
    records.emplace(std::wstring(wanted), id);
    return true;
}

void ForgetRegisteredApps(const AcDbDatabase& database) { Known().erase(&database); }

}  // namespace platform::db
