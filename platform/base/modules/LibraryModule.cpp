#include "platform/base/modules/LibraryModule.h"

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace platform {

LibraryModule::LibraryModule(const char* name) : m_module(DefineModule(name)) {
    BindModuleFile(m_module, this);
    m_link.Attach(m_module);
}

}  // namespace platform
