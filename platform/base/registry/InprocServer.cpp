#include "platform/base/registry/InprocServer.h"

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"

namespace platform {
namespace {

std::wstring ServerKeyName(const CLSID& clsid) {
    wchar_t id[40];
    StringFromGUID2(clsid, id, 40);
    return std::wstring(L"CLSID\\") + id + L"\\InprocServer32";
}

}  // namespace

bool RegisterInprocServer(const CLSID& clsid, const std::wstring& library) {
    UniqueHKey key;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, ServerKeyName(clsid).c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS)
        return false;
    return RegSetValueExW(
               key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(library.c_str()),
               static_cast<DWORD>((library.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool IsInprocServerRegistered(const CLSID& clsid) {
    UniqueHKey key;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, ServerKeyName(clsid).c_str(), 0, KEY_READ,
                         key.Receive()) == ERROR_SUCCESS;
}

}  // namespace platform
