#pragma once
// The headerless line files: a little-endian 32-bit record count followed by the records,
// each a fixed number of little-endian IEEE 754 doubles.

#include <cstddef>
#include <vector>

namespace kest::geometry {

// Replaces the file; false when it cannot be opened or any write (or the close) fails.
bool WriteLineFile(const char* path, std::size_t valuesPerRecord,
                   const std::vector<double>& values);
// The values of every record in order. False for a file that cannot be opened, a negative
// count or fewer records than the count says; `values` is then unchanged. Memory grows with
// what is read, never with the stored count.
bool ReadLineFile(const char* path, std::size_t valuesPerRecord, std::vector<double>& values);

}  // namespace kest::geometry
