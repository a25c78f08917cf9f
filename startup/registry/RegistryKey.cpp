#include "startup/registry/RegistryKey.h"

#include <vector>

namespace startup {

LSTATUS RegistryKey::Open(HKEY parent, const CString& path, REGSAM access) {
    return RegOpenKeyExW(parent, path, 0, access, m_key.Receive());
}

LSTATUS RegistryKey::Create(HKEY parent, const CString& path) {
    return RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                           nullptr, m_key.Receive(), nullptr);
}

LSTATUS RegistryKey::QueryString(const wchar_t* name, CString& value, DWORD capacity,
                                 bool firstOfList) const {
    std::vector<wchar_t> buffer(capacity, 0);
    DWORD type = REG_NONE;
    DWORD size = capacity * sizeof(wchar_t);
    const LSTATUS status = RegQueryValueExW(m_key.Get(), name, nullptr, &type,
                                            reinterpret_cast<LPBYTE>(buffer.data()), &size);
    if (status != ERROR_SUCCESS) return status;
    const bool string =
        type == REG_SZ || type == REG_EXPAND_SZ || (firstOfList && type == REG_MULTI_SZ);
    const DWORD length = size / sizeof(wchar_t);
    if (!string || size % sizeof(wchar_t) != 0 || length == 0 || buffer[length - 1] != 0)
        return ERROR_INVALID_DATA;
    value = CString(buffer.data());
    return ERROR_SUCCESS;
}

LSTATUS RegistryKey::SetString(const wchar_t* name, const CString& value, DWORD type) const {
    return RegSetValueExW(m_key.Get(), name, 0, type,
                          reinterpret_cast<const BYTE*>(value.GetString()),
                          static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
}

LSTATUS RegistryKey::EnumKey(DWORD index, CString& name, DWORD capacity) const {
    std::vector<wchar_t> buffer(capacity, 0);
    DWORD length = capacity;
    const LSTATUS status = RegEnumKeyExW(m_key.Get(), index, buffer.data(), &length, nullptr,
                                         nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) name = CString(buffer.data(), static_cast<int>(length));
    return status;
}

}  // namespace startup
