#include "platform/base/modules/ExtensionModuleLink.h"

namespace platform {

ExtensionModuleLink::~ExtensionModuleLink() { Detach(); }

bool ExtensionModuleLink::Attach(HINSTANCE module) {
    if (m_attached || !AfxInitExtensionModule(m_state, module)) return false;
    m_attached = true;
    m_library = std::make_unique<CDynLinkLibrary>(m_state);
    return true;
}

void ExtensionModuleLink::Detach() {
    if (!m_attached) return;
    m_library.reset();
    AfxTermExtensionModule(m_state);
    m_attached = false;
}

}  // namespace platform
