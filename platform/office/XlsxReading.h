#pragma once
// The Office Open XML workbook (.xlsx): the zip through libzip, its parts through pugixml.

#include <filesystem>

namespace platform::office {

class Workbook;

// Adds every worksheet of the file to `workbook`; false when a part it needs is missing or
// malformed.
bool ReadXlsx(const std::filesystem::path& path, Workbook& workbook);

}  // namespace platform::office
