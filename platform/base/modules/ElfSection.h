#pragma once
// Reading one named section out of an ELF file (a program or a shared
// library of this machine) without loading it.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The section's bytes from the open file `fd`; nullopt when the file cannot
// be read, is no ELF file of this machine's class and byte order, or has no
// such section. Sections larger than `limit` bytes are refused.
std::optional<std::string> ReadElfSection(int fd, std::string_view name, std::size_t limit);

}  // namespace platform
