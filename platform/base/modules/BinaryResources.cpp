/*
 * Looks up embedded resources and hands out their bytes. A type or name arrives as a pointer that
 * may hold either a small integer or a text; ResourceIdOf settles which, and FindResourceW
 * searches with the outcome. The handle it returns is the address of the resource entry itself, so
 * loading copies nothing and the later calls merely read that entry.
 */
#include "platform/base/modules/BinaryResources.h"

#include <cstdint>
#include <cwctype>

namespace {

bool IsIntResource(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

bool IsNumber(const std::wstring& text) {
    // Five digits are enough for 65535, and the cap keeps std::stoul from overflowing; 65536
    // passes here but fails the range test below.
    if (text.empty() || text.size() > 5) return false;
    for (const wchar_t ch : text)
        if (!std::iswdigit(ch)) return false;
    return std::stoul(text) <= 0xFFFF;
}

}  // namespace

LPCWSTR MAKEINTRESOURCEW(UINT id) {
    return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}

const LPCWSTR RT_BITMAP = MAKEINTRESOURCEW(platform::kTypeBitmap);
const LPCWSTR RT_ICON = MAKEINTRESOURCEW(platform::kTypeIcon);
const LPCWSTR RT_MENU = MAKEINTRESOURCEW(platform::kTypeMenu);
const LPCWSTR RT_DIALOG = MAKEINTRESOURCEW(platform::kTypeDialog);
const LPCWSTR RT_STRING = MAKEINTRESOURCEW(platform::kTypeString);
const LPCWSTR RT_RCDATA = MAKEINTRESOURCEW(platform::kTypeRcData);
const LPCWSTR RT_GROUP_ICON = MAKEINTRESOURCEW(platform::kTypeGroupIcon);
const LPCWSTR RT_VERSION = MAKEINTRESOURCEW(platform::kTypeVersion);

namespace platform {

ResourceId ResourceIdOf(LPCWSTR name) {
    // Must come first: a small integer is not an address, and reading it as a text would be an
    // invalid access.
    if (IsIntResource(name))
        return ResourceId{static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)), {}};
    const std::wstring text = name;
    if (text.size() > 1 && text[0] == L'#' && IsNumber(text.substr(1)))
        return ResourceId{static_cast<WORD>(std::stoul(text.substr(1))), {}};
    return ResourceId{0, text};
}

}  // namespace platform

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (module == nullptr || type == nullptr || name == nullptr) return nullptr;
    const platform::ResourceId wantedType = platform::ResourceIdOf(type);
    const platform::ResourceId wantedName = platform::ResourceIdOf(name);
    // Id 0 without a text names nothing, so "#0" ends here.
    if ((wantedType.text.empty() && wantedType.ordinal == 0) ||
        (wantedName.text.empty() && wantedName.ordinal == 0))
        return nullptr;
    return platform::FindResourceEntry(module, wantedType, wantedName);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    return module != nullptr ? resource : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    if (module == nullptr || resource == nullptr) return 0;
    return static_cast<DWORD>(resource->data.size());
}

const void* LockResource(HGLOBAL loaded) {
    return loaded != nullptr ? loaded->data.data() : nullptr;
}
