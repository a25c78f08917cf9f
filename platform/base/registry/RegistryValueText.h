#pragma once
// The data of a value line in a hive file: by the value's kind, sz,
// expand_sz and multi_sz as quoted texts, dword and qword as decimal numbers,
// binary as hexadecimal bytes; any other type, and a value whose bytes are
// not of its type's form, as "data <type> <hex>", so every value keeps its
// bytes exactly.

#include <string>
#include <vector>

#include "platform/base/registry/RegistryHive.h"
#include "platform/base/registry/RegistryHiveTokens.h"

namespace platform::registry {

// Appends a blank and the value's kind and data.
void AppendValueData(std::wstring& out, const RegistryValue& value);

// The type and bytes of a value line's data, from tokens[2] on.
bool ParseValueData(const std::vector<HiveToken>& tokens, DWORD& type, std::string& data);

}  // namespace platform::registry
