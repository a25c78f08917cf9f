#include "warmline/module/AppConfig.h"

#include "platform/base/strings/WinFormat.h"
#include "platform/ed/CommandLine.h"
#include "warmline/shell/Folders.h"
#include "warmline/shell/LogFile.h"

namespace wl {

void CAppConfig::CreateHolders() { m_options.BuildSchema(); }

void CAppConfig::LoadAll() {
    if (m_options.Load(L"", true)) {
        WriteLog(GetLogFile(), L"Option loaded.");
        return;
    }
    m_options.Save(L"");
    WriteLog(GetLogFile(), L"Option default restore.");
}

bool CAppConfig::SaveOptions() {
    const CString path = g_dataRoot.GetPath() + L"Настройки.xml";
    if (m_options.Save(path)) return true;
    const std::wstring failure =
        platform::FormatWin(L"\nНе удалось сохранить настройки в %s!", path.GetString());
    acutPrintf(L"%s", failure.c_str());
    // The line break is the command line's; the log has entries of its own.
    WriteLog(GetLogFile(), failure.c_str() + 1);
    return false;
}

}  // namespace wl
