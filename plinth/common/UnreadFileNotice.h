#pragma once
// A file its load could not read (all of it, or all it holds) may be the user's work: it is
// kept beside before anything is written over it, and the user is told where.

#include "common/files/FileHelpers.h"
#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Keeps the file beside and prints `keptText`, or, when it cannot be kept, `notKeptText`, after
// which the caller leaves the file as it is; each text takes the file's path and the copy's.
// Nothing is printed for a file that is not there.
KeptBeside KeepUnreadFile(const CString& path, const wchar_t* keptText, const wchar_t* notKeptText);

}  // namespace cmnCommonFuncs
