#include "platform/base/registry/RegistryHive.h"

#include <algorithm>

#include "platform/base/files/FileTimes.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemTime.h"

namespace platform::registry {

namespace {

bool SameName(std::wstring_view a, std::wstring_view b) { return CompareNames(a, b) == 0; }

template <class Key>
Key* FindBelow(Key* key, const std::vector<std::wstring>& path) {
    for (const std::wstring& name : path) {
        if (key == nullptr) break;
        key = key->FindSubkey(name);
    }
    return key;
}

}  // namespace

RegistryKey* RegistryKey::FindSubkey(std::wstring_view subkeyName) const {
    const auto found = std::lower_bound(
        subkeys.begin(), subkeys.end(), subkeyName,
        [](const auto& key, std::wstring_view name) { return CompareNames(key->name, name) < 0; });
    return found != subkeys.end() && SameName((*found)->name, subkeyName) ? found->get() : nullptr;
}

RegistryValue* RegistryKey::FindValue(std::wstring_view valueName) {
    const auto found = std::find_if(values.begin(), values.end(), [&](const RegistryValue& value) {
        return SameName(value.name, valueName);
    });
    return found != values.end() ? &*found : nullptr;
}

const RegistryValue* RegistryKey::FindValue(std::wstring_view valueName) const {
    return const_cast<RegistryKey*>(this)->FindValue(valueName);
}

RegistryHive::RegistryHive() {
    root.id = kRootKeyId;
    root.written = FileTimeNow();
}

int CompareNames(std::wstring_view a, std::wstring_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t ua = KestToUpper(a[i]);
        const wchar_t ub = KestToUpper(b[i]);
        if (ua != ub) return ua < ub ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

LONG SplitKeyPath(std::wstring_view path, std::vector<std::wstring>& names) {
    names.clear();
    if (path.empty()) return ERROR_SUCCESS;
    if (path.front() == L'\\') return ERROR_BAD_PATHNAME;
    if (path.back() == L'\\') path.remove_suffix(1);
    while (true) {
        const std::size_t end = path.find(L'\\');
        const std::wstring_view name = path.substr(0, end);
        if (name.empty()) return ERROR_BAD_PATHNAME;
        if (name.size() > kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
        names.emplace_back(name);
        if (end == std::wstring_view::npos) return ERROR_SUCCESS;
        path.remove_prefix(end + 1);
    }
}

RegistryKey* FindKey(RegistryHive& hive, const std::vector<std::wstring>& path) {
    return FindBelow(&hive.root, path);
}

const RegistryKey* FindKey(const RegistryHive& hive, const std::vector<std::wstring>& path) {
    return FindBelow(&hive.root, path);
}

RegistryKey& AddSubkey(RegistryHive& hive, RegistryKey& parent, std::wstring name,
                       std::uint64_t now) {
    auto key = std::make_unique<RegistryKey>();
    key->id = hive.nextId++;
    key->name = std::move(name);
    key->written = now;
    const auto where = std::lower_bound(
        parent.subkeys.begin(), parent.subkeys.end(), key->name,
        [](const auto& other, const std::wstring& n) { return CompareNames(other->name, n) < 0; });
    parent.written = now;
    return **parent.subkeys.insert(where, std::move(key));
}

void RemoveSubkey(RegistryKey& parent, const RegistryKey& subkey) {
    std::erase_if(parent.subkeys, [&](const auto& key) { return key.get() == &subkey; });
    parent.written = FileTimeNow();
}

void SetValue(RegistryKey& key, std::wstring name, DWORD type, std::string data,
              std::uint64_t now) {
    key.written = now;
    if (RegistryValue* existing = key.FindValue(name)) {
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    key.values.push_back({std::move(name), type, std::move(data)});
}

bool RemoveValue(RegistryKey& key, std::wstring_view name, std::uint64_t now) {
    const std::size_t removed = std::erase_if(
        key.values, [&](const RegistryValue& value) { return SameName(value.name, name); });
    if (removed == 0) return false;
    key.written = now;
    return true;
}

std::uint64_t FileTimeNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

}  // namespace platform::registry
