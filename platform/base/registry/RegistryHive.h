#pragma once
// One registry hive in memory: a tree of keys, each holding typed values.
// Names keep the case they were written with and are compared without it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/system/Types.h"

namespace platform::registry {

struct RegistryValue {
    std::wstring name;  // empty for the key's default value
    DWORD type = 0;
    std::string data;  // the bytes as they were set
};

struct RegistryKey {
    // Never reused within a hive, so a handle to a deleted key stays stale
    // when a key of the same name is made again.
    std::uint64_t id = 0;
    std::wstring name;
    std::uint64_t written = 0;                          // FILETIME ticks of the last change
    std::vector<RegistryValue> values;                  // in the order they were first set
    std::vector<std::unique_ptr<RegistryKey>> subkeys;  // ordered by CompareNames

    RegistryKey* FindSubkey(std::wstring_view subkeyName) const;
    RegistryValue* FindValue(std::wstring_view valueName);
    const RegistryValue* FindValue(std::wstring_view valueName) const;
};

inline constexpr std::uint64_t kRootKeyId = 1;
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxValueNameLength = 16383;

struct RegistryHive {
    RegistryHive();

    RegistryKey root;
    std::uint64_t nextId = kRootKeyId + 1;
};

// Ordinal comparison of the upper-case forms, as the registry orders names.
int CompareNames(std::wstring_view a, std::wstring_view b);

// The names of a sub-key path ("a\b\c"). An empty path names the key itself;
// one trailing backslash is allowed. ERROR_SUCCESS, ERROR_BAD_PATHNAME for a
// leading backslash or an empty name within, ERROR_INVALID_PARAMETER for a
// name longer than the registry allows.
LONG SplitKeyPath(std::wstring_view path, std::vector<std::wstring>& names);

// The key at `path` below the root, or nullptr.
RegistryKey* FindKey(RegistryHive& hive, const std::vector<std::wstring>& path);
const RegistryKey* FindKey(const RegistryHive& hive, const std::vector<std::wstring>& path);

// A new empty sub-key, placed in name order; the parent must not hold one of
// that name.
RegistryKey& AddSubkey(RegistryHive& hive, RegistryKey& parent, std::wstring name,
                       std::uint64_t now);
void RemoveSubkey(RegistryKey& parent, const RegistryKey& subkey);

// Replaces the value of that name, or appends a new one.
void SetValue(RegistryKey& key, std::wstring name, DWORD type, std::string data, std::uint64_t now);
// False when the key has no value of that name.
bool RemoveValue(RegistryKey& key, std::wstring_view name, std::uint64_t now);

// The present time in FILETIME ticks.
std::uint64_t FileTimeNow();

}  // namespace platform::registry
