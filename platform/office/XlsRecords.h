#pragma once
// What libfreexl does not tell of a binary workbook's cells: the number a cell formatted as
// a date or time holds, and which integers are Boolean or error cells (and which error).
// Read from the worksheets' own records in the file's workbook stream.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/office/XlsBytes.h"

namespace platform::office {

struct StoredCell {
    enum Kind { Number, Boolean, Error };
    Kind kind = Number;
    double value = 0.0;  // a number's
    std::wstring error;  // an error's text as the sheet shows it: "#DIV/0!"
};

// By 0-based row and column.
using StoredCells = std::map<std::pair<unsigned, unsigned>, StoredCell>;

// The cells of each sheet of a workbook stream, in the order the workbook lists its sheets;
// none when the stream or one of its sheets is cut off before its EOF record.
std::optional<std::vector<StoredCells>> ReadStoredCells(const FileBytes& stream);

}  // namespace platform::office
