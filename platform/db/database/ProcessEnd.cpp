#include "platform/db/database/ProcessEnd.h"

#include <set>
#include <vector>

#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"

namespace platform::db {

namespace {

// Never destroyed: a database may be deleted while the statics are.
std::set<const AcDbDatabase*>& LeftDatabases() {
    static auto* const left = new std::set<const AcDbDatabase*>;
    return *left;
}

}  // namespace

void LeaveToProcessEnd(const AcDbDatabase& database) { LeftDatabases().insert(&database); }

bool TakeLeftToProcessEnd(const AcDbDatabase& database) {
    return LeftDatabases().erase(&database) != 0;
}

bool GoUnheard(const StubMap& stubs) {
    for (const auto& [handle, stub] : PrefetchedStubs(stubs)) {
        const AcDbObject* object = stub.object();
        if (object == nullptr) continue;
        const AcRxClass* cls = object->isA();
        if (cls == nullptr || !cls->isBuiltIn() || !ObjectAccess::isClosed(*object) ||
            ObjectAccess::hasTransientReactors(*object))
            return false;
    }
    return true;
}

void KeepUntilProcessEnd(std::unique_ptr<std::pmr::memory_resource> nodes, StubMap stubs) {
    struct Kept {
        std::unique_ptr<std::pmr::memory_resource> nodes;
        StubMap stubs;
    };
    // Held from a pointer that is never deleted, so leak checkers see the objects reachable.
    static auto* const kept = new std::vector<Kept>;
    kept->push_back({std::move(nodes), std::move(stubs)});
}

}  // namespace platform::db
