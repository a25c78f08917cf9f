#pragma once
// What a module's attach and detach do to join MFC as an extension module: initialise the
// module's record and make its dynamic-link-library object, which puts the module's
// resources in the chain; at detach end both again.

#include <memory>

#include "platform/base/modules/Resources.h"

namespace platform {

class ExtensionModuleLink {
public:
    ExtensionModuleLink() = default;
    ~ExtensionModuleLink();
    ExtensionModuleLink(const ExtensionModuleLink&) = delete;
    ExtensionModuleLink& operator=(const ExtensionModuleLink&) = delete;

    // True when the module joined now; false when it had joined before or its record could
    // not be initialised.
    bool Attach(HINSTANCE module);
    // Leaves the chain, when it had joined.
    void Detach();
    bool IsAttached() const { return m_attached; }

private:
    bool m_attached = false;
    AFX_EXTENSION_MODULE m_state;
    std::unique_ptr<CDynLinkLibrary> m_library;
};

}  // namespace platform
