#pragma once
// Splitting paths into folder, name and extension, and checking file names
// and filters. Backslash and slash both separate a path's parts.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// The text after the last separator; the whole path when it has none.
CString getFileName(const CString& path);
// getFileName without the part from its last point on.
CString getFileNameWhithoutExt(const CString& path);
// The text from the last point of the whole path, point included (the point
// may lie in a folder name); empty when the path has no point.
CString getExtension(const CString& path);
// The text before the last separator; empty when there is none.
CString getPathByFile(const CString& path);

// False for an empty name, one that begins or ends with a blank, one that is
// "." or "..", and one with any of < > ? * | \ / : ".
bool isValidFileName(CString name);

// True when the path matches one of the filter's masks ("*.xml;*.txt"): a
// mask of a name part and an extension part, the name part "*" or the whole
// file name, the path ending in the extension part. "*.*" takes every path.
bool checkFilter(const CString& path, const CString& filter);

}  // namespace cmnCommonFuncs
