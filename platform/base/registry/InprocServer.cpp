/*
 * Writes, checks and reads the registry keys that tie a class id to its in-process library.
 * Registration and the check build the same key path through ServerKeyName, and UniqueHKey holds
 * each opened key. ClassesRootText reads any key's default text in two queries, size first and
 * data second.
 */
#include "platform/base/registry/InprocServer.h"

#include <vector>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"

namespace platform {
namespace {

std::wstring ServerKeyName(const CLSID& clsid) {
    // The braced text takes 38 characters and a null, which fits in 40.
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
    // The size is in bytes and includes the terminating null, so a path of 5 characters stores 6
    // units.
    return RegSetValueExW(
               key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(library.c_str()),
               static_cast<DWORD>((library.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool IsInprocServerRegistered(const CLSID& clsid) {
    UniqueHKey key;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, ServerKeyName(clsid).c_str(), 0, KEY_READ,
                         key.Receive()) == ERROR_SUCCESS;
}

std::wstring ClassesRootText(const std::wstring& keyName) {
    UniqueHKey key;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, key.Receive()) != 0)
        return {};
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this call answers just the type and size; values that are not text are
    // refused.
    if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, nullptr, &size) != 0 ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    // The extra zero unit ends the text even if it was stored without a null.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    // A value that grew since the first query fails here and gives an empty text.
    if (RegQueryValueExW(key.Get(), nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()),
                         &size) != 0)
        return {};
    // Conversion stops at the first null. REG_EXPAND_SZ text comes back with its variables
    // unexpanded.
    return text.data();
}

}  // namespace platform
