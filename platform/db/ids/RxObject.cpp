#include "platform/db/ids/RxObject.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ClassesOnDemand.h"

namespace {

// Every class descriptor ever made; registered ones are also found by name.
struct ClassRegistry {
    std::vector<std::unique_ptr<AcRxClass>> all;
    std::map<std::wstring, AcRxClass*> byName;
    std::map<std::wstring, AcRxClass*> byDxfName;
    // The libraries whose classes a look-up of their DXF names loads, by those names; a
    // library is loaded once and its names forgotten.
    std::map<std::wstring, std::string> loadedOnDemand;

    AcRxClass* add(std::unique_ptr<AcRxClass> cls) {
        AcRxClass* added = cls.get();
        all.push_back(std::move(cls));
        byName[added->name()] = added;
        // A class that shares its parent's DXF name (a grid of references is an INSERT too)
        // leaves the name to the parent.
        const AcRxClass* parent = added->myParent();
        const std::wstring dxfName = KestUpper(added->dxfName());
        if (!dxfName.empty() && (parent == nullptr || KestUpper(parent->dxfName()) != dxfName))
            byDxfName[dxfName] = added;
        return added;
    }
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace

AcRxClass* AcRxObject::desc() {
    static AcRxClass* const cls =
        platform::db::RegisterBuiltInClass(L"AcRxObject", nullptr, nullptr, L"");
    return cls;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

namespace {

// Here, not through the exported member: objects ask their kind for nearly every group filed.
bool DerivesFrom(const AcRxClass* cls, const AcRxClass* other) {
    if (other == nullptr) return false;
    for (; cls != nullptr; cls = cls->myParent())
        if (cls == other) return true;
    return false;
}

}  // namespace

bool AcRxObject::isKindOf(const AcRxClass* cls) const { return DerivesFrom(isA(), cls); }

AcRxClass::AcRxClass(const ACHAR* name, AcRxClass* parent, Creator creator, const ACHAR* dxfName,
                     const ACHAR* appName, int proxyFlags, bool builtIn)
    : m_name(name),
      m_parent(parent),
      m_creator(creator),
      m_dxfName(dxfName != nullptr ? dxfName : L""),
      m_appName(appName != nullptr ? appName : L""),
      m_proxyFlags(proxyFlags),
      m_builtIn(builtIn) {}

AcRxClass* AcRxClass::desc() {
    static AcRxClass* const cls =
        platform::db::RegisterBuiltInClass(L"AcRxClass", AcRxObject::desc(), nullptr, L"");
    return cls;
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const { return DerivesFrom(this, other); }

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxClass::Creator creator, const ACHAR* dxfName, const ACHAR* appName,
                        AppNameChangeFuncPtr appNameCallback) {
    if (className == nullptr) return nullptr;
    if (AcRxClass* existing = acrxFindClass(className)) return existing;
    if (parentClassName == nullptr || *parentClassName == L'\0') return nullptr;
    AcRxClass* parent = acrxFindClass(parentClassName);
    auto cls = std::make_unique<AcRxClass>(className, parent, creator, dxfName, appName, proxyFlags,
                                           false);
    cls->setAppNameCallback(appNameCallback);
    if (parent == nullptr) cls->m_pendingParent = parentClassName;
    return Registry().add(std::move(cls));
}

void deleteAcRxClass(AcRxClass* cls) {
    if (cls == nullptr || cls->isBuiltIn()) return;
    ClassRegistry& registry = Registry();
    auto byName = registry.byName.find(cls->name());
    if (byName != registry.byName.end() && byName->second == cls) registry.byName.erase(byName);
    auto byDxf = registry.byDxfName.find(KestUpper(cls->dxfName()));
    if (byDxf != registry.byDxfName.end() && byDxf->second == cls) registry.byDxfName.erase(byDxf);
    cls->m_registered = false;
}

void acrxBuildClassHierarchy() {
    // Linking one class may make it the parent another waits for.
    for (bool linked = true; linked;) {
        linked = false;
        for (const auto& [name, cls] : Registry().byName) {
            if (cls->m_pendingParent.empty()) continue;
            AcRxClass* parent = acrxFindClass(cls->m_pendingParent.c_str());
            if (parent == nullptr) continue;
            cls->m_parent = parent;
            cls->m_pendingParent.clear();
            linked = true;
        }
    }
}

AcRxClass* acrxFindClass(const ACHAR* className) {
    if (className == nullptr) return nullptr;
    const auto& byName = Registry().byName;
    auto found = byName.find(className);
    return found != byName.end() ? found->second : nullptr;
}

AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName) {
    ClassRegistry& registry = Registry();
    const std::wstring name = KestUpper(dxfName);
    if (auto found = registry.byDxfName.find(name); found != registry.byDxfName.end())
        return found->second;
    const auto demanded = registry.loadedOnDemand.find(name);
    if (demanded == registry.loadedOnDemand.end()) return nullptr;
    const std::string library = demanded->second;
    std::erase_if(registry.loadedOnDemand,
                  [&](const auto& entry) { return entry.second == library; });
    // Loading the library registers its classes; it stays for the process.
    if (dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr) return nullptr;
    const auto found = registry.byDxfName.find(name);
    return found != registry.byDxfName.end() ? found->second : nullptr;
}

namespace platform::db {

void LoadClassesOnDemand(const std::vector<std::wstring>& dxfNames, const std::string& library) {
    for (const std::wstring& name : dxfNames) Registry().loadedOnDemand[KestUpper(name)] = library;
}

AcRxClass* RegisterBuiltInClass(const ACHAR* name, AcRxClass* parent, AcRxClass::Creator creator,
                                const ACHAR* dxfName) {
    return Registry().add(
        std::make_unique<AcRxClass>(name, parent, creator, dxfName, L"", 0, true));
}

}  // namespace platform::db
