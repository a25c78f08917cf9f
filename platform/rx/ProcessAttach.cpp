#include "platform/rx/ProcessAttach.h"

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace platform::rx {

ProcessAttachment::ProcessAttachment(const char* moduleName, DllEntryPoint entry)
    : m_instance(DefineModule(moduleName)), m_entry(entry) {
    // The entry point lies in the module, so its address names the module's file.
    BindModuleFile(m_instance, reinterpret_cast<const void*>(entry));
    m_attached = m_entry(m_instance, DLL_PROCESS_ATTACH, nullptr) != FALSE;
    if (!m_attached) {
        m_entry(m_instance, DLL_PROCESS_DETACH, nullptr);
        platform::RefuseAttach();
    }
}

ProcessAttachment::~ProcessAttachment() {
    if (m_attached) m_entry(m_instance, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace platform::rx
