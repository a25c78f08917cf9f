#pragma once
// For tests of callers of a component: a registry of their own in a temporary folder, in
// which classes name the libraries that serve them.

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/base/registry/InprocServer.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace kest::testing {

class ComServerRegistry {
public:
    ComServerRegistry() : m_registry("KEST_REGISTRY_DIR", m_folder.Path()) {}
    ComServerRegistry(const ComServerRegistry&) = delete;
    ComServerRegistry& operator=(const ComServerRegistry&) = delete;

    // Names `library` as the server of the class.
    void Register(const CLSID& clsid, const std::wstring& library) const {
        platform::RegisterInprocServer(clsid, library);
    }
    // Names a library the build put beside the programs.
    void RegisterBuilt(const CLSID& clsid, const std::string& fileName) const {
        Register(clsid, platform::Utf8ToWide(BuiltFile(fileName)));
    }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    static std::string BuiltFile(const std::string& fileName) {
        const char* bin = std::getenv("KEST_TEST_BIN");
        if (bin == nullptr) throw std::runtime_error("KEST_TEST_BIN is not set");
        return std::string(bin) + "/" + fileName;
    }

private:
    TempFolder m_folder;
    ScopedEnv m_registry;
};

}  // namespace kest::testing
