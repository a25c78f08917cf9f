#include "controls/ControlsModule.h"

#include <memory>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace kest::controls {

namespace {

// Joins the resource chain when the library is loaded and leaves it when it is unloaded.
class ModuleAttachment {
public:
    ModuleAttachment() {
        m_module = platform::DefineModule("KestControls");
        platform::BindModuleFile(m_module, reinterpret_cast<const void*>(&ControlsModule));
        if (AfxInitExtensionModule(m_state, m_module))
            m_chain = std::make_unique<CDynLinkLibrary>(m_state);
    }
    ~ModuleAttachment() {
        m_chain.reset();
        AfxTermExtensionModule(m_state);
    }
    ModuleAttachment(const ModuleAttachment&) = delete;
    ModuleAttachment& operator=(const ModuleAttachment&) = delete;

    HINSTANCE Module() const { return m_module; }

private:
    HINSTANCE m_module = nullptr;
    AFX_EXTENSION_MODULE m_state;
    std::unique_ptr<CDynLinkLibrary> m_chain;
};

const ModuleAttachment& Attachment() {
    static const ModuleAttachment attachment;
    return attachment;
}

// The library joins the chain as it is loaded, not at its first use.
const bool attached = (Attachment(), true);

}  // namespace

HINSTANCE ControlsModule() { return Attachment().Module(); }

}  // namespace kest::controls
