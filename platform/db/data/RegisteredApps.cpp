#include "platform/db/data/RegisteredApps.h"

#include <algorithm>
#include <array>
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

struct Registry {
    Records records;
    // The records found last, the latest first: a command's writes name a few applications in
    // turn (an object's code, its kind's data, a dimension's overrides), each in the same
    // letters, so these are compared whole before any name is hashed.
    std::array<const Records::value_type*, 4> recent{};

    // To the front, the oldest dropped for a record not kept yet.
    void NoteFound(const Records::value_type& record) {
        auto at = std::find(recent.begin(), recent.end(), &record);
        if (at == recent.end()) --at;
        std::rotate(recent.begin(), at, at + 1);
        recent.front() = &record;
    }
    void Forget(const Records::value_type& record) {
        for (const Records::value_type*& kept : recent)
            if (kept == &record) kept = nullptr;
    }
};

using Registries = std::unordered_map<const AcDbDatabase*, Registry>;

// Never destroyed: a drawing deleted while the process ends still tells it.
Registries& Known() {
    static auto* known = new Registries;
    return *known;
}

// The drawing asked last and its registry: a drawing is asked many times in a row.
struct LastAsked {
    const AcDbDatabase* database = nullptr;
    Registry* registry = nullptr;
};

LastAsked& Last() {
    static LastAsked last;
    return last;
}

Registry& RegistryOf(const AcDbDatabase& database) {
    LastAsked& last = Last();
    if (last.database != &database) last = {&database, &Known()[&database]};
    return *last.registry;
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
    Registry& registry = RegistryOf(database);
    for (const Records::value_type* kept : registry.recent) {
        if (kept != nullptr && kept->first == wanted && Stands(kept->second, wanted)) {
            registry.NoteFound(*kept);
            return true;
        }
    }
    Records& records = registry.records;
    if (const auto known = records.find(wanted); known != records.end()) {
        if (Stands(known->second, wanted)) {
            registry.NoteFound(*known);
            return true;
        }
        registry.Forget(*known);
        records.erase(known);
    }
    const AcDbObjectId id = FindInTable(database, name);
    if (id.isNull()) return false;
    registry.NoteFound(*records.emplace(std::wstring(wanted), id).first);
    return true;
}

void ForgetRegisteredApps(const AcDbDatabase& database) {
    if (Last().database == &database) Last() = {};
    Known().erase(&database);
}

}  // namespace platform::db
