#pragma once
// The version resource: a tree of VS_VERSIONINFO nodes (length, value length, type, key,
// value, children, each DWORD-aligned) holding the fixed record, the string tables of
// StringFileInfo and the translations of VarFileInfo.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/modules/FileVersion.h"

namespace platform {

struct VersionString {
    std::wstring table;  // language and code page as eight hex digits, "041904b0"
    std::wstring name;
    std::wstring value;
};

struct VersionResource {
    VS_FIXEDFILEINFO fixed{};
    std::vector<std::pair<WORD, WORD>> translations;  // language, code page
    std::vector<VersionString> strings;
};

// Throws ResourceFormatError on a malformed tree.
VersionResource ReadVersionResource(std::string_view data);

}  // namespace platform
