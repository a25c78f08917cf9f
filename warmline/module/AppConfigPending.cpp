// Stand-ins for the configuration's project options, until its own versions land.

#include "warmline/module/AppConfig.h"
#include "warmline/shell/Folders.h"

namespace wl {

bool CAppConfig::SaveOptionsAs(const CString& folder) {
    return m_options.Save((folder.IsEmpty() ? g_dataRoot.GetPath() : folder) + L"Настройки.xml");
}

bool CAppConfig::LoadProjectOptions() { return true; }

}  // namespace wl
