// CString loads its texts from the string tables of the modules.
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/CString.h"

BOOL CString::LoadString(UINT id) {
    const std::wstring* text = platform::FindChainString(id);
    if (text == nullptr) return FALSE;
    m_text = *text;
    return TRUE;
}

BOOL CString::LoadString(HINSTANCE module, UINT id) {
    const std::wstring* text = platform::FindModuleString(module, id);
    if (text == nullptr) return FALSE;
    m_text = *text;
    return TRUE;
}
