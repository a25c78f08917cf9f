#pragma once
// A shared library's own module, as an MFC extension library has it: a record bound to the
// library's file, so that its embedded resources are found, joined to the resource chain
// while the library is loaded. A library keeps one as a static object of its own, whose
// address names the library's file.

#include "platform/base/modules/ExtensionModuleLink.h"
#include "platform/base/system/Types.h"

namespace platform {

class LibraryModule {
public:
    explicit LibraryModule(const char* name);

    HINSTANCE Handle() const { return m_module; }

private:
    HINSTANCE m_module;
    ExtensionModuleLink m_link;
};

}  // namespace platform
