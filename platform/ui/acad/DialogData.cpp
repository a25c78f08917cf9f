// The named texts of a dialog live in the current user's registry beside its column widths,
// in a key of their own under the dialog's name.

#include <string>

#include "platform/base/registry/UniqueHKey.h"
#include "platform/ui/acad/AcUiDialog.h"

namespace {

std::wstring DataKey(const CAdUiBaseDialog& dialog) {
    const std::wstring name = dialog.GetDialogName().IsEmpty()
                                  ? L"#" + std::to_wstring(dialog.m_nIDTemplate)
                                  : std::wstring(dialog.GetDialogName().GetString());
    return L"Software\\Kest\\DialogSettings\\" + name + L"\\DialogData";
}

}  // namespace

BOOL CAdUiBaseDialog::GetDialogData(LPCWSTR valueName, CString& value) {
    if (valueName == nullptr) return FALSE;
    platform::UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, DataKey(*this).c_str(), 0, KEY_QUERY_VALUE,
                      key.Receive()) != 0)
        return FALSE;
    DWORD size = 0;
    DWORD type = 0;
    if (RegQueryValueExW(key.Get(), valueName, nullptr, &type, nullptr, &size) != 0 ||
        type != REG_SZ)
        return FALSE;
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != 0)
        return FALSE;
    value = text.c_str();
    return TRUE;
}

BOOL CAdUiBaseDialog::SetDialogData(LPCWSTR valueName, const CString& value) {
    if (valueName == nullptr) return FALSE;
    platform::UniqueHKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, DataKey(*this).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, key.Receive(), nullptr) != 0)
        return FALSE;
    return RegSetValueExW(key.Get(), valueName, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.GetString()),
                          static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t))) == 0;
}
