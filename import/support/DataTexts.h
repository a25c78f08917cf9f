#pragma once
// The importer's data in UTF-8, from its own resources or from a file, as wide texts; what
// cannot be read ends as the system's text for the last error.

#include <string>
#include <string_view>

#include "platform/base/system/Types.h"

namespace Support {

// CError with FormatSystemMessage of the system's last error.
[[noreturn]] void ThrowLastSystemError();
// No bytes give an empty text.
std::wstring DecodeUtf8(std::string_view bytes);
// The data resource `id` of the importer's own module.
std::wstring LoadUtf8Resource(UINT id);

}  // namespace Support
