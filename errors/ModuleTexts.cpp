/*
 * Fetches the module's texts by id and fills in their arguments; a missing text becomes an empty
 * string, not an error.
 */
#include "errors/ModuleTexts.h"

#include <charconv>

#include "platform/base/modules/Resources.h"
#include "platform/base/strings/WinFormat.h"

namespace Mishap {

std::wstring LoadModuleText(UINT id) {
    const std::wstring* text = platform::FindModuleString(ModuleHandle(), id);
    return text != nullptr ? *text : std::wstring();
}

std::wstring FormatModuleText(UINT id, const std::wstring& argument) {
    return platform::FormatWin(LoadModuleText(id).c_str(), argument.c_str());
}

std::wstring LowerHex(std::uint64_t value) {
    // A 64-bit value has at most 16 hexadecimal digits, so the conversion cannot run out of room.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    return std::wstring(digits, end);
}

}  // namespace Mishap
