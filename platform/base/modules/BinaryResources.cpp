#include "platform/base/modules/BinaryResources.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>

struct KestBinaryResource {
    std::vector<unsigned char> bytes;
};

namespace {

using Key = std::tuple<HMODULE, std::wstring, std::wstring>;  // module, type, name

struct Store {
    std::mutex mutex;
    // A map keeps the resources' addresses stable.
    std::map<Key, KestBinaryResource> resources;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsIntResource(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

// Integer ids and names are told apart as Win32 does: "#12" names id 12.
std::wstring NameKey(LPCWSTR name) {
    if (IsIntResource(name)) return L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(name));
    return name;
}

}  // namespace

LPCWSTR MAKEINTRESOURCEW(UINT id) {
    return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (module == nullptr || type == nullptr || IsIntResource(type) ||
        (name != nullptr && !IsIntResource(name) && *name == L'\0'))
        return nullptr;
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const auto found = store.resources.find(Key{module, type, NameKey(name)});
    return found == store.resources.end() ? nullptr : &found->second;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    return module != nullptr ? resource : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    if (module == nullptr || resource == nullptr) return 0;
    return static_cast<DWORD>(resource->bytes.size());
}

const void* LockResource(HGLOBAL loaded) {
    return loaded != nullptr ? loaded->bytes.data() : nullptr;
}

namespace platform {

void DefineBinaryResource(HMODULE module, UINT id, const std::wstring& type,
                          std::vector<unsigned char> bytes) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.resources[Key{module, type, NameKey(MAKEINTRESOURCEW(id))}] = {std::move(bytes)};
}

}  // namespace platform
