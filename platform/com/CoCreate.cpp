#include "platform/com/CoCreate.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"

namespace {

// The registered library of the class, or empty.
std::wstring ServerOf(REFCLSID clsid) {
    wchar_t id[40];
    if (StringFromGUID2(clsid, id, 40) == 0) return {};
    const std::wstring keyName = std::wstring(L"CLSID\\") + id + L"\\InprocServer32";
    platform::UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, key.Receive()) != 0)
        return {};
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, nullptr, &size) != 0 ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()),
                         &size) != 0)
        return {};
    return text.data();
}

// Served libraries stay loaded for the life of the process: their objects may be held
// anywhere.
void* LoadServer(const std::wstring& path) {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    return ::dlopen(platform::DiskPath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)) == 0) return REGDB_E_CLASSNOTREG;
    const std::wstring server = ServerOf(clsid);
    if (server.empty()) return REGDB_E_CLASSNOTREG;
    void* library = LoadServer(server);
    if (library == nullptr) return CO_E_DLLNOTFOUND;
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(::dlsym(library, "DllGetClassObject"));
    if (getClassObject == nullptr) return CO_E_ERRORINDLL;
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
