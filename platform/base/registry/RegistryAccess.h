#pragma once
// Open registry keys: the handle table and the way every call reaches the
// key a handle stands for in the stored hive.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryStore.h"

namespace platform::registry {

struct OpenKey {
    HiveName hive = HiveName::CurrentUser;
    std::vector<std::wstring> path;  // names from the hive's root
    std::uint64_t id = kRootKeyId;
    REGSAM access = 0;  // specific rights, generic ones already mapped

    bool Allows(REGSAM needed) const { return (access & needed) == needed; }
};

// The specific rights that `desired` asks for.
REGSAM MapAccess(REGSAM desired);

HKEY AddOpenKey(OpenKey key);
// The key behind a live handle or a predefined root; false for anything else.
bool FindOpenKey(HKEY handle, OpenKey& key);
// False when the handle is not an open key (a predefined root counts as one).
bool RemoveOpenKey(HKEY handle);
bool IsPredefinedKey(HKEY handle);

// Runs `use` on the key of `handle` in the stored hive. ERROR_INVALID_HANDLE,
// ERROR_KEY_DELETED when the key is gone (also when one of the same name was
// made since), ERROR_ACCESS_DENIED when the handle lacks `needed`, or the
// result of `use`.
using KeyReader =
    std::function<LONG(const OpenKey& open, const RegistryHive& hive, const RegistryKey& key)>;
LONG ReadKey(HKEY handle, REGSAM needed, const KeyReader& use);

// The same under the hive's lock; the hive is written back when `use`
// succeeds and sets `changed`.
using KeyChanger =
    std::function<LONG(const OpenKey& open, RegistryHive& hive, RegistryKey& key, bool& changed)>;
LONG ChangeKey(HKEY handle, REGSAM needed, const KeyChanger& use);

}  // namespace platform::registry
