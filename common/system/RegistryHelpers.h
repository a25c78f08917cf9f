#pragma once
// Reading single registry values with strict type checks, and deleting a key
// with everything below it. Each getter opens the key itself, reads, closes
// it, and answers whether the value was read; nothing is thrown.

#include "platform/base/registry/Registry.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Guid.h"

namespace cmnCommonFuncs {

// A REG_DWORD of exactly 4 bytes. On failure the output keeps its value.
bool GetRegDWORDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName, DWORD& value);
// A REG_QWORD of exactly 8 bytes. On failure the output keeps its value.
bool GetRegQWORDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName,
                      ULONGLONG& value);
// A REG_SZ or REG_EXPAND_SZ of at most 64 characters with its null, in the
// braced form. Once the key is open the output is the null GUID unless the
// value is read.
bool GetRegGUIDValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName, GUID& value);
// A REG_SZ or REG_EXPAND_SZ (not expanded) of at most 1000 characters with
// its null; an empty value gives the empty text. On failure the output keeps
// its value.
bool GetRegStringValue(HKEY parent, REGSAM access, LPCWSTR subKey, LPCWSTR valueName,
                       CString& value);

// Deletes the key and all its sub-keys; true also when it does not exist
// ("Key not found." on standard output). An empty sub-key, which would name
// the parent itself, and a path longer than 519 characters are refused.
// Keys deleted before a failure stay deleted.
bool RegDelNode(HKEY parent, LPCWSTR subKey);

}  // namespace cmnCommonFuncs
