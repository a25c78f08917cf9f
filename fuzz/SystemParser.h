#pragma once
// The topographic importers read with the system XML parser, which the CAD session has
// registered: here a registry of the process's own, in its input folder, names the build's
// library as the parser's server.

#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/base/strings/Utf8.h"
#include "platform/msxml/XmlDom.h"

namespace kest::fuzz {

inline void RegisterSystemParser() {
    static const bool registered = [] {
        const std::filesystem::path registry = InputFile("registry");
        std::filesystem::create_directories(registry);
        setenv("KEST_REGISTRY_DIR", registry.c_str(), 1);
        return platform::RegisterInprocServer(MSXML2::CLSID_DOMDocument,
                                              platform::Utf8ToWide(KEST_FUZZ_XML_PARSER));
    }();
    if (!registered) std::abort();
}

}  // namespace kest::fuzz
