#pragma once
// Whole-file reading and replacing: a replaced file is never left half written.

#include <string>
#include <string_view>

namespace platform {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::wstring& error);

// Writes to a new file beside the target and renames it over the target, so that a
// failed write leaves the old file as it was. A replaced file keeps its permissions; a
// read-only one is refused; a device or pipe is written to in place. Temporary files of
// the target left by writers that died half-way are removed after the rename.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::wstring& error);

}  // namespace platform
