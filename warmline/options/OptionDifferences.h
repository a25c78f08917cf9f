#pragma once
// What a project changes of the data folder's options: the options file of a project's
// configuration folder holds only the options whose values differ from the data folder's.

#include "platform/base/strings/CString.h"

class CMarkup;

namespace wl {

class COptions;

// Writes to `path` the groups and options of `options` that `base` lacks or holds with other
// data, under the root "options". False, nothing written, when either document is no options
// document; else the result of the save.
bool SaveOptionDifferences(const COptions& options, CMarkup& base, const CString& path);

// Into an existing folder (ending with a backslash), what differs from the data folder's
// options file; without the folder, or when that file cannot be read, the whole options
// into that file. The result of the save.
bool SaveOptionsAs(const COptions& options, const CString& folder);

// The data folder's options file, then, over it, that of the project's configuration folder
// (ending with a backslash) when given; what neither file holds keeps its value.
void LoadProjectOptions(COptions& options, const CString& folder);

}  // namespace wl
