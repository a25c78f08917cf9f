#pragma once
// Automation strings: the text follows a length prefix, so a string may hold NUL
// characters; a null string is the empty string everywhere.

#include "platform/base/system/Guid.h"
#include "platform/base/system/Types.h"

using BSTR = OLECHAR*;

// Null when `text` is null or no memory is left.
BSTR SysAllocString(const OLECHAR* text);
// `length` characters of `text` (left zero when `text` is null) and a terminating NUL.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

namespace platform::com {

// How many strings are allocated and not yet freed, in the whole process.
long LiveStringCount();

}  // namespace platform::com
