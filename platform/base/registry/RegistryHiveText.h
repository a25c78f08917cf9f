#pragma once
// The text form of a hive, one UTF-8 file per hive:
//
//   kest-registry 1
//   next-id 4
//   key 1 133480000000000000
//   key 2 133480000000000000 "Software"
//   value "Name" sz "Pipe 1"
//   value "" dword 42
//   key 3 133480000000000000 "Software" "Kest"
//
// A key line gives the key's id, its time of last change (FILETIME ticks) and
// the names on its path from the root; the key's values follow it, written
// by their kind (RegistryValueText.h).

#include <string>
#include <string_view>

#include "platform/base/registry/RegistryHive.h"

namespace platform::registry {

std::string FormatHive(const RegistryHive& hive);

// False, with the reason and the line it was found on, when the text is not
// a well-formed hive; `hive` is then unspecified.
bool ParseHive(std::string_view text, RegistryHive& hive, std::wstring& error);

}  // namespace platform::registry
