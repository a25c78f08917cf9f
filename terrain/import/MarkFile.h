#pragma once
// Mark files: one point a line, X, Y and the mark as the first three non-empty fields
// between separators. Lines are read whole, whatever their length. The bytes are read as
// UTF-8 when they are valid UTF-8, else as Windows-1251, the code page of older surveys.

#include <string>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

namespace dtm {

// The separator of the list item: tab, space, semicolon, comma; tab for any other index.
wchar_t MarkFileSeparator(int index);

// The file's lines without their line ends; a final line feed gives one more, empty, line.
// False when the file cannot be read.
bool ReadMarkFileLines(const std::wstring& path, std::vector<CString>& lines);

// Lines of two fields or more as columns ("%12.12s | " each, the trailing " |" dropped),
// the others as they stand, each followed by CR LF.
CString MarkFilePreview(const std::vector<CString>& lines, wchar_t separator);

// The point of every line with three fields or more whose numbers are finite (those of
// another are named on the command line and left out). With `header`, a point read from the
// first line that is not blank is the header's and is left out, unless it is the only one.
AcArray<AcGePoint3d> MarkFilePoints(const std::vector<CString>& lines, wchar_t separator,
                                    bool header);

}  // namespace dtm
