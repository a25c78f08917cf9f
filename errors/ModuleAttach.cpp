// Attaching the library to the process: its resources (Mishap.rc) join the resource
// chain as an MFC extension module's does, and leaves it on detach.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "errors/ModuleTexts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace Mishap {

namespace {

class ModuleAttachment {
public:
    ModuleAttachment() {
        const HINSTANCE module = platform::DefineModule("Mishap");
        platform::BindModuleFile(module, reinterpret_cast<const void*>(&ModuleHandle));
        // A library that cannot attach must not be used at all.
        if (!AfxInitExtensionModule(m_state, module)) {
            std::fputs("Mishap: the extension module could not be initialised\n", stderr);
            std::abort();
        }
        m_library = std::make_unique<CDynLinkLibrary>(m_state);
    }

    ~ModuleAttachment() {
        m_library.reset();
        AfxTermExtensionModule(m_state);
    }

    ModuleAttachment(const ModuleAttachment&) = delete;
    ModuleAttachment& operator=(const ModuleAttachment&) = delete;

    HINSTANCE Resources() const { return m_state.hResource; }

private:
    AFX_EXTENSION_MODULE m_state;
    std::unique_ptr<CDynLinkLibrary> m_library;
};

const ModuleAttachment g_attachment;

}  // namespace

HINSTANCE ModuleHandle() { return g_attachment.Resources(); }

}  // namespace Mishap
