// The key calls of the Win32 registry.

#include <cstring>

#include "platform/base/files/FileTimes.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryAccess.h"
#include "platform/base/system/LastError.h"

using platform::registry::OpenKey;
using platform::registry::RegistryHive;
using platform::registry::RegistryKey;

namespace {

LONG SplitSubKey(LPCWSTR subKey, std::vector<std::wstring>& names) {
    return platform::registry::SplitKeyPath(subKey != nullptr ? subKey : L"", names);
}

// The key `names` below `key`, or nullptr; `path` gets the stored names.
template <class Key>
Key* Descend(Key& key, const std::vector<std::wstring>& names, std::vector<std::wstring>& path) {
    Key* current = &key;
    for (const std::wstring& name : names) {
        current = current->FindSubkey(name);
        if (current == nullptr) return nullptr;
        path.push_back(current->name);
    }
    return current;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::vector<std::wstring> names;
    if (const LONG split = SplitSubKey(subKey, names); split != ERROR_SUCCESS) return split;
    return platform::registry::ReadKey(
        key, 0, [&](const OpenKey& parent, const RegistryHive&, const RegistryKey& base) -> LONG {
            OpenKey opened = parent;
            const RegistryKey* found = Descend(base, names, opened.path);
            if (found == nullptr) return ERROR_FILE_NOT_FOUND;
            opened.id = found->id;
            opened.access = platform::registry::MapAccess(access);
            *result = platform::registry::AddOpenKey(std::move(opened));
            return ERROR_SUCCESS;
        });
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR, DWORD, REGSAM access,
                        const SECURITY_ATTRIBUTES*, PHKEY result, LPDWORD disposition) {
    if (result == nullptr || reserved != 0) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::vector<std::wstring> names;
    if (const LONG split = SplitSubKey(subKey, names); split != ERROR_SUCCESS) return split;
    // An existing key opens without the store's lock, so a store that may
    // not be written still opens what it has.
    const LONG existing = RegOpenKeyExW(key, subKey, 0, access, result);
    if (existing != ERROR_FILE_NOT_FOUND) {
        if (existing == ERROR_SUCCESS && disposition != nullptr)
            *disposition = REG_OPENED_EXISTING_KEY;
        return existing;
    }
    OpenKey opened;
    bool created = false;
    const LONG status = platform::registry::ChangeKey(
        key, 0,
        [&](const OpenKey& parent, RegistryHive& hive, RegistryKey& base, bool& changed) -> LONG {
            opened = parent;
            const std::uint64_t now = platform::registry::FileTimeNow();
            RegistryKey* current = &base;
            for (const std::wstring& name : names) {
                RegistryKey* next = current->FindSubkey(name);
                if (next == nullptr) {
                    if (!created && !parent.Allows(KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
                    next = &platform::registry::AddSubkey(hive, *current, name, now);
                    created = changed = true;
                }
                opened.path.push_back(next->name);
                current = next;
            }
            opened.id = current->id;
            return ERROR_SUCCESS;
        });
    if (status != ERROR_SUCCESS) return status;
    opened.access = platform::registry::MapAccess(access);
    *result = platform::registry::AddOpenKey(std::move(opened));
    if (disposition != nullptr)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    return platform::registry::RemoveOpenKey(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                      LPWSTR keyClass, LPDWORD classLength, PFILETIME lastWriteTime) {
    if (name == nullptr || nameLength == nullptr || reserved != nullptr)
        return ERROR_INVALID_PARAMETER;
    return platform::registry::ReadKey(
        key, KEY_ENUMERATE_SUB_KEYS,
        [&](const OpenKey&, const RegistryHive&, const RegistryKey& parent) -> LONG {
            if (index >= parent.subkeys.size()) return ERROR_NO_MORE_ITEMS;
            const RegistryKey& subkey = *parent.subkeys[index];
            if (subkey.name.size() + 1 > *nameLength) return ERROR_MORE_DATA;
            std::wmemcpy(name, subkey.name.c_str(), subkey.name.size() + 1);
            *nameLength = static_cast<DWORD>(subkey.name.size());
            if (keyClass != nullptr && classLength != nullptr && *classLength > 0) keyClass[0] = 0;
            if (classLength != nullptr) *classLength = 0;
            if (lastWriteTime != nullptr)
                *lastWriteTime = platform::FileTimeFromTicks(subkey.written);
            return ERROR_SUCCESS;
        });
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    std::vector<std::wstring> names;
    if (const LONG split = SplitSubKey(subKey, names); split != ERROR_SUCCESS) return split;
    return platform::registry::ChangeKey(
        key, 0,
        [&](const OpenKey& open, RegistryHive& hive, RegistryKey& base, bool& changed) -> LONG {
            std::vector<std::wstring> path = open.path;
            RegistryKey* target = Descend(base, names, path);
            if (target == nullptr) return ERROR_FILE_NOT_FOUND;
            if (path.empty() || !target->subkeys.empty()) return ERROR_ACCESS_DENIED;
            path.pop_back();
            platform::registry::RemoveSubkey(*platform::registry::FindKey(hive, path), *target);
            changed = true;
            return ERROR_SUCCESS;
        });
}
