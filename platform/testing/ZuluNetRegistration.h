#pragma once
// For tests of callers of the Zulu network component: a registry of their own in a
// temporary folder in which the component's class names the test double, and the double's
// own log and reference count.

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/Guid.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace kest::testing {

class ZuluNetRegistration {
public:
    // With `registered` false the registry is left without the class.
    explicit ZuluNetRegistration(const CLSID& clsid, bool registered = true)
        : m_registry("KEST_REGISTRY_DIR", m_folder.Path()) {
        const char* bin = std::getenv("KEST_TEST_BIN");
        if (bin == nullptr) throw std::runtime_error("KEST_TEST_BIN is not set");
        m_library = std::string(bin) + "/ZuluNetDouble.so";
        m_handle = ::dlopen(m_library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle == nullptr) throw std::runtime_error("the double does not load");
        if (registered) Register(clsid, platform::Utf8ToWide(m_library));
    }
    ~ZuluNetRegistration() { ::dlclose(m_handle); }
    ZuluNetRegistration(const ZuluNetRegistration&) = delete;
    ZuluNetRegistration& operator=(const ZuluNetRegistration&) = delete;

    // Names `library` as the server of the class.
    void Register(const CLSID& clsid, const std::wstring& path) const {
        wchar_t id[40];
        StringFromGUID2(clsid, id, 40);
        const std::wstring keyName = std::wstring(L"CLSID\\") + id + L"\\InprocServer32";
        platform::UniqueHKey key;
        RegCreateKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        key.Receive(), nullptr);
        RegSetValueExW(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                       static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    // The calls made since the last ResetLog, one a line.
    std::wstring Log() const { return Call<const wchar_t* (*)()>("ZuluNetDoubleLog")(); }
    void ResetLog() const { Call<void (*)()>("ZuluNetDoubleResetLog")(); }
    // References held on the double's live objects.
    long References() const { return Call<long (*)()>("ZuluNetDoubleReferences")(); }

private:
    template <class Function>
    Function Call(const char* name) const {
        auto function = reinterpret_cast<Function>(::dlsym(m_handle, name));
        if (function == nullptr) throw std::runtime_error(name);
        return function;
    }

    TempFolder m_folder;
    ScopedEnv m_registry;
    std::string m_library;
    void* m_handle = nullptr;
};

}  // namespace kest::testing
