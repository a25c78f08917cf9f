#pragma once
// For tests of callers of the Zulu network component: a registry of their own in a
// temporary folder in which the component's class names the test double, and the double's
// own log and reference count.

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/testing/ComServerRegistration.h"

namespace kest::testing {

class ZuluNetRegistration {
public:
    // With `registered` false the registry is left without the class.
    explicit ZuluNetRegistration(const CLSID& clsid, bool registered = true)
        : m_library(ComServerRegistry::BuiltFile("ZuluNetDouble.so")) {
        m_handle = ::dlopen(m_library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle == nullptr) throw std::runtime_error("the double does not load");
        if (registered) Register(clsid, platform::Utf8ToWide(m_library));
    }
    ~ZuluNetRegistration() { ::dlclose(m_handle); }
    ZuluNetRegistration(const ZuluNetRegistration&) = delete;
    ZuluNetRegistration& operator=(const ZuluNetRegistration&) = delete;

    // Names `library` as the server of the class.
    void Register(const CLSID& clsid, const std::wstring& path) const {
        m_registry.Register(clsid, path);
    }
    const std::filesystem::path& Folder() const { return m_registry.Folder(); }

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

    ComServerRegistry m_registry;
    std::string m_library;
    void* m_handle = nullptr;
};

}  // namespace kest::testing
