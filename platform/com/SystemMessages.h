#pragma once
// The system's message texts for result codes, as its message formatter
// gives them (English, each ending in CR LF).

#include "platform/base/system/Types.h"

namespace platform {

// nullptr when the system has no text for the code.
const wchar_t* FindResultCodeMessage(HRESULT hr);

}  // namespace platform
