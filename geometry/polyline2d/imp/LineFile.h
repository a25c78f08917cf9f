#pragma once
// The line files: a little-endian 32-bit record count followed by the records, each a fixed
// number of little-endian IEEE 754 doubles. A kind whose records would read as another kind's
// may end its file with a mark (a few bytes, then the count once more); readers of the
// unmarked form find the count and the records where they always were.

#include <cstddef>
#include <string_view>
#include <vector>

namespace kest::geometry {

// Replaces the file through a temporary one, so a failed write leaves the old file as it was.
bool WriteLineFile(const char* path, std::size_t valuesPerRecord, const std::vector<double>& values,
                   std::string_view mark = {});
// The values of every record in order. False for a file that cannot be opened, a negative
// count, or a content that is not exactly the counted records (followed by `mark` and the
// count, where a mark is given, or by nothing); `values` is then unchanged. Nothing is reserved
// before the count is known to fit the file.
bool ReadLineFile(const char* path, std::size_t valuesPerRecord, std::vector<double>& values,
                  std::string_view mark = {});

}  // namespace kest::geometry
