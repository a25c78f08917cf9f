#pragma once
// R12 has no multiline texts: one is written as a TEXT record a line, the lines laid out as
// the multiline text lays them, one line spacing apart and justified at the side and height
// its attachment names. The records after the first take handles the writer takes before
// the header, so that the header's handle seed stays above them.

#include <string>
#include <vector>

#include "platform/db/entities/MText.h"
#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

// The text's lines, without their format codes.
std::vector<std::wstring> FlatTextLines(const AcDbMText& text);
// The TEXT records of the lines from `first` up to `last`: the first line under the text's
// own handle, the others under `handles` (one fewer than the lines).
void WriteFlatText(DxfPairFiler& filer, const AcDbMText& text,
                   const std::vector<std::wstring>& lines, const std::vector<AcDbHandle>& handles,
                   size_t first, size_t last);

}  // namespace platform::db
