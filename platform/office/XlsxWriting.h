#pragma once
// Writes the changes made to the sheets of an .xlsx back into that file: the changed cells'
// values and formats, and the merged ranges. The other parts of the file are copied as they
// were; the file is replaced only once the whole new file is written.

#include <filesystem>
#include <map>
#include <utility>

#include "platform/office/SheetEdits.h"

namespace platform::office {

// Edits by 0-based sheet index; false, the file unchanged, when a part it needs is missing or
// malformed, a sheet index is beyond the workbook, or the file cannot be written.
bool WriteXlsxEdits(const std::filesystem::path& path, const std::map<int, SheetEdits>& sheets);

// The palette colour index of each cell of a sheet whose fill is a pattern in a palette
// colour, by 0-based row and column; empty when the file has no such sheet.
std::map<std::pair<int, int>, long> ReadFillColorIndices(const std::filesystem::path& path,
                                                         int sheet);

}  // namespace platform::office
