#pragma once
// The workbook stream of a binary workbook's compound file, found and read as libfreexl will
// find and read it. libfreexl trusts the header, the directory and every chain it walks, so
// a file is refused here unless its walk stays inside the file and gives these same bytes.

#include <optional>

#include "platform/office/XlsBytes.h"

namespace platform::office {

// The "Workbook" (or older "Book") stream; none when `file` is no compound file, or its
// header, FAT, directory or the stream's chain is damaged.
std::optional<FileBytes> ReadWorkbookStream(FileBytes file);

}  // namespace platform::office
