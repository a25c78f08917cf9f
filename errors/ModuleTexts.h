#pragma once
// The module's own string table and the text helpers of its messages.

#include <cstdint>
#include <string>

#include "platform/base/system/Types.h"

namespace Mishap {

enum ModuleTextId : UINT {
    kTextAccessViolation = 101,
    kTextInvalidParameter = 102,
    kTextHardwareException = 103,
    kTextContactDevelopers = 104,
    kTextUnexpectedError = 105,
};

// The module's record, set up when the library is attached.
HINSTANCE ModuleHandle();

// Text `id` of the module's own table (empty when it has none).
std::wstring LoadModuleText(UINT id);

// Text `id` with `argument` in place of its %s.
std::wstring FormatModuleText(UINT id, const std::wstring& argument);

// Base 16, lower-case digits, no leading zeros.
std::wstring LowerHex(std::uint64_t value);

}  // namespace Mishap
