#pragma once
// The binary workbook format (BIFF8), read through libfreexl and, for what it does not
// tell, the records themselves (XlsRecords.h).

#include <filesystem>

namespace platform::office {

class Workbook;

// Adds every worksheet of the file to `workbook`; false when the file is no readable workbook.
bool ReadXls(const std::filesystem::path& path, Workbook& workbook);

}  // namespace platform::office
