#include "platform/base/registry/RegistryAccess.h"

#include <mutex>
#include <unordered_map>

#include "platform/base/system/LastError.h"

namespace platform::registry {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, OpenKey> keys;
    // Multiples of four, well below the predefined roots.
    std::uintptr_t lastHandle = 0x10000;
};

Table& TheTable() {
    static Table table;
    return table;
}

std::uintptr_t Number(HKEY handle) { return reinterpret_cast<std::uintptr_t>(handle); }

bool PredefinedHive(HKEY handle, HiveName& hive) {
    if (handle == HKEY_CLASSES_ROOT) {
        hive = HiveName::ClassesRoot;
    } else if (handle == HKEY_CURRENT_USER) {
        hive = HiveName::CurrentUser;
    } else if (handle == HKEY_LOCAL_MACHINE) {
        hive = HiveName::LocalMachine;
    } else {
        return false;
    }
    return true;
}

template <class Hive, class Key>
LONG Locate(const OpenKey& open, REGSAM needed, Hive& hive, Key*& key) {
    key = FindKey(hive, open.path);
    if (key == nullptr || key->id != open.id) return ERROR_KEY_DELETED;
    return open.Allows(needed) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

}  // namespace

REGSAM MapAccess(REGSAM desired) {
    constexpr REGSAM kGenericRead = 0x80000000;
    constexpr REGSAM kGenericWrite = 0x40000000;
    constexpr REGSAM kGenericExecute = 0x20000000;
    constexpr REGSAM kGenericAll = 0x10000000;
    REGSAM access = desired & KEY_ALL_ACCESS;
    if (desired & kGenericRead) access |= KEY_READ;
    if (desired & kGenericWrite) access |= KEY_WRITE;
    if (desired & kGenericExecute) access |= KEY_EXECUTE;
    if (desired & (kGenericAll | MAXIMUM_ALLOWED)) access |= KEY_ALL_ACCESS;
    return access;
}

HKEY AddOpenKey(OpenKey key) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    table.lastHandle += 4;
    table.keys.emplace(table.lastHandle, std::move(key));
    return reinterpret_cast<HKEY>(table.lastHandle);
}

bool FindOpenKey(HKEY handle, OpenKey& key) {
    HiveName hive{};
    if (PredefinedHive(handle, hive)) {
        key = OpenKey{hive, {}, kRootKeyId, KEY_ALL_ACCESS};
        return true;
    }
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    const auto found = table.keys.find(Number(handle));
    if (found == table.keys.end()) return false;
    key = found->second;
    return true;
}

bool RemoveOpenKey(HKEY handle) {
    if (IsPredefinedKey(handle)) return true;
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    return table.keys.erase(Number(handle)) != 0;
}

bool IsPredefinedKey(HKEY handle) {
    HiveName hive{};
    return PredefinedHive(handle, hive);
}

LONG ReadKey(HKEY handle, REGSAM needed, const KeyReader& use) {
    OpenKey open;
    if (!FindOpenKey(handle, open)) return ERROR_INVALID_HANDLE;
    RegistryHive hive;
    if (const LONG read = ReadHive(open.hive, hive); read != ERROR_SUCCESS) return read;
    const RegistryKey* key = nullptr;
    if (const LONG located = Locate(open, needed, hive, key); located != ERROR_SUCCESS)
        return located;
    return use(open, hive, *key);
}

LONG ChangeKey(HKEY handle, REGSAM needed, const KeyChanger& use) {
    OpenKey open;
    if (!FindOpenKey(handle, open)) return ERROR_INVALID_HANDLE;
    return ChangeHive(open.hive, [&](RegistryHive& hive, bool& changed) {
        RegistryKey* key = nullptr;
        if (const LONG located = Locate(open, needed, hive, key); located != ERROR_SUCCESS)
            return located;
        return use(open, hive, *key, changed);
    });
}

}  // namespace platform::registry
