/*
 * Turns a class id into a live object in three steps: the registry gives the library path, the
 * loaded library gives its DllGetClassObject, and that gives a factory which makes the object. The
 * entry point found is kept in one process-wide map guarded by a mutex, so the first two steps are
 * skipped for a class already resolved. CoCreateInstance goes through CoGetClassObject and holds
 * the factory only for the one creation.
 */
#include "platform/com/CoCreate.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/base/files/DiskPath.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryStore.h"

namespace {

// The registered library of the class, or empty.
std::wstring ServerOf(REFCLSID clsid) {
    // A class id in braces takes 38 characters and a NUL, so 40 is enough.
    wchar_t id[40];
    if (StringFromGUID2(clsid, id, 40) == 0) return {};
    return platform::ClassesRootText(std::wstring(L"CLSID\\") + id + L"\\InprocServer32");
}

// Served libraries stay loaded for the life of the process: their objects may be held
// anywhere.
void* LoadServer(const std::wstring& path) {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the equally named exports of different servers apart.
    return ::dlopen(platform::DiskPath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

// A class once served keeps its library's entry point, as its library stays loaded: later
// creations read no registry. Each registry store resolves its own classes.
class ResolvedClasses {
public:
    HRESULT Resolve(REFCLSID clsid, DllGetClassObjectFunction& getClassObject) {
        Key key{platform::registry::RegistryFolder(), clsid};
        // Held through the load as well, so two threads asking for the same new class do not both
        // resolve it.
        const std::lock_guard guard(m_lock);
        if (const auto found = m_classes.find(key); found != m_classes.end()) {
            getClassObject = found->second;
            return S_OK;
        }
        const std::wstring server = ServerOf(clsid);
        // Failures are returned without being stored, so a class registered later is found on the
        // next attempt.
        if (server.empty()) return REGDB_E_CLASSNOTREG;
        void* library = LoadServer(server);
        if (library == nullptr) return CO_E_DLLNOTFOUND;
        getClassObject =
            reinterpret_cast<DllGetClassObjectFunction>(::dlsym(library, "DllGetClassObject"));
        if (getClassObject == nullptr) return CO_E_ERRORINDLL;
        m_classes.emplace(std::move(key), getClassObject);
        return S_OK;
    }

private:
    struct Key {
        std::string registry;
        CLSID clsid;
        // The byte order of the ids has no meaning; the map only needs an order that is
        // consistent.
        bool operator<(const Key& other) const {
            if (registry != other.registry) return registry < other.registry;
            return std::memcmp(&clsid, &other.clsid, sizeof(CLSID)) < 0;
        }
    };
    std::mutex m_lock;
    std::map<Key, DllGetClassObjectFunction> m_classes;
};

ResolvedClasses& TheResolvedClasses() {
    static ResolvedClasses classes;
    return classes;
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // CLSCTX_ALL passes, since 0x17 & 0x3 is 0x3; CLSCTX_LOCAL_SERVER alone gives 0x4 & 0x3 = 0
    // and is refused.
    if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)) == 0) return REGDB_E_CLASSNOTREG;
    DllGetClassObjectFunction getClassObject = nullptr;
    if (const HRESULT resolved = TheResolvedClasses().Resolve(clsid, getClassObject);
        FAILED(resolved))
        return resolved;
    // Runs after Resolve has dropped its lock, so the library may create other classes from here.
    return getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                         void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    const HRESULT found = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory,
                                           reinterpret_cast<void**>(&factory));
    if (FAILED(found)) return found;
    const HRESULT created = factory->CreateInstance(outer, iid, object);
    factory->Release();
    return created;
}

HRESULT OleRun(IUnknown* object) { return object != nullptr ? S_OK : E_INVALIDARG; }
