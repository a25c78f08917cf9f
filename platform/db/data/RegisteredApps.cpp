#include "platform/db/data/RegisteredApps.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/RegAppTable.h"

namespace platform::db {

namespace {

// Letter case folded as extended data folds application names; names are mostly ASCII.
wchar_t Folded(wchar_t ch) {
    if (ch >= 0x80) return KestToLower(ch);
    return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + 32) : ch;
}

struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const noexcept {
        std::size_t hash = 14695981039346656037ULL;
        for (const wchar_t ch : name) {
            hash ^= static_cast<std::size_t>(Folded(ch));
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && Folded(a[i]) != Folded(b[i])) return false;
        return true;
    }
};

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
