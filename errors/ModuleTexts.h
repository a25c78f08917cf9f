#pragma once
// The module's own string table and the text helpers of its messages.

#include <cstdint>
#include <string>

#include "errors/resource.h"
#include "platform/base/system/Types.h"

namespace Mishap {

enum ModuleTextId : UINT {
    kTextAccessViolation = IDS_ACCESS_VIOLATION,
    kTextInvalidParameter = IDS_INVALID_PARAMETER,
    kTextHardwareException = IDS_HARDWARE_EXCEPTION,
    kTextContactDevelopers = IDS_CONTACT_DEVELOPERS,
    kTextUnexpectedError = IDS_UNEXPECTED_ERROR,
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
