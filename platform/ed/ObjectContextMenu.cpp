#include "platform/ed/ObjectContextMenu.h"

#include <algorithm>

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace {

struct Registration {
    AcRxClass* forClass;
    AcEdUIContext* context;
    const void* appId;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

const AcRxClass* ClassOf(const AcDbObjectId& id) {
    if (!id.isValid() || id.isErased() || !id.stub()->hasObject()) return nullptr;
    return id.stub()->object()->isA();
}

}  // namespace

namespace {

// A null class stands for the default menu, shown when nothing is selected.
bool Add(AcRxClass* pClass, AcEdUIContext* pContext, const void* appId) {
    if (pContext == nullptr || appId == nullptr) return false;
    auto& registrations = Registrations();
    if (std::any_of(registrations.begin(), registrations.end(), [&](const Registration& each) {
            return each.forClass == pClass && each.context == pContext;
        }))
        return false;
    registrations.push_back({pClass, pContext, appId});
    return true;
}

bool Remove(AcRxClass* pClass, AcEdUIContext* pContext) {
    auto& registrations = Registrations();
    const auto found =
        std::find_if(registrations.begin(), registrations.end(), [&](const Registration& each) {
            return each.forClass == pClass && each.context == pContext;
        });
    if (found == registrations.end()) return false;
    registrations.erase(found);
    return true;
}

}  // namespace

bool acedAddObjectContextMenu(AcRxClass* pClass, AcEdUIContext* pContext, const void* appId) {
    return pClass != nullptr && Add(pClass, pContext, appId);
}

bool acedRemoveObjectContextMenu(AcRxClass* pClass, AcEdUIContext* pContext) {
    return pClass != nullptr && Remove(pClass, pContext);
}

bool acedAddDefaultContextMenu(AcEdUIContext* pContext, const void* appId, const ACHAR*) {
    return Add(nullptr, pContext, appId);
}

bool acedRemoveDefaultContextMenu(AcEdUIContext* pContext) { return Remove(nullptr, pContext); }

namespace platform::ed {

std::vector<ObjectContext> DefaultContexts() {
    std::vector<ObjectContext> found;
    for (const Registration& each : Registrations())
        if (each.forClass == nullptr) found.push_back({each.context, nullptr});
    return found;
}

std::vector<ObjectContext> ObjectContextsFor(const AcDbObjectIdArray& ids) {
    std::vector<const AcRxClass*> classes;
    for (const AcDbObjectId& id : ids) {
        const AcRxClass* cls = ClassOf(id);
        if (cls == nullptr) return {};
        classes.push_back(cls);
    }
    if (classes.empty()) return {};
    for (const AcRxClass* common = classes.front(); common != nullptr;
         common = common->myParent()) {
        if (!std::all_of(classes.begin(), classes.end(),
                         [common](const AcRxClass* cls) { return cls->isDerivedFrom(common); }))
            continue;
        std::vector<ObjectContext> found;
        for (const Registration& each : Registrations())
            if (each.forClass == common) found.push_back({each.context, common});
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace platform::ed
