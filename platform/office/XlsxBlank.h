#pragma once
// A new workbook of one empty sheet in Office Open XML, for a writer that then puts its
// cells in with WriteXlsxEdits.

#include <filesystem>
#include <string>

namespace platform::office {

// Replaces a file there; false when it cannot be written.
bool WriteBlankXlsx(const std::filesystem::path& path, const std::string& sheetName);

}  // namespace platform::office
