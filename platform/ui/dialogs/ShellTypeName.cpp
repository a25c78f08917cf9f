#include "platform/ui/dialogs/ShellTypeName.h"

#include <cwctype>

#include "platform/base/files/PathParts.h"
#include "platform/base/registry/UniqueHKey.h"

namespace platform::ui {

namespace {

// The default value of HKEY_CLASSES_ROOT\<key>; empty when it is missing or not a text.
std::wstring ClassDefault(const std::wstring& key) {
    UniqueHKey opened;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, opened.Receive()) !=
        ERROR_SUCCESS)
        return {};
    wchar_t text[260] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(opened.Get(), nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(text),
                         &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return text;
}

}  // namespace

std::wstring ShellTypeName(const std::wstring& fileName, bool folder) {
    if (folder) return L"File folder";
    const std::wstring_view extension =
        platform::SplitExtension(platform::SplitPath(fileName).name).extension;
    if (extension.empty()) return L"File";
    const std::wstring className = ClassDefault(L"." + std::wstring(extension));
    if (!className.empty()) {
        const std::wstring typeName = ClassDefault(className);
        if (!typeName.empty()) return typeName;
    }
    std::wstring upper(extension);
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    return upper + L" File";
}

}  // namespace platform::ui
