#pragma once
// Opening a file with the library's own, localised file-error messages.

#include "platform/base/files/File.h"
#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Opens the file with the CFile flags and closes it at once. When the open
// fails it throws a new CFileException* (of a class of the library's own)
// whose message follows the library's language; the catcher calls Delete().
void CheckAccessToFile(const CString& path, unsigned int openFlags);

}  // namespace cmnCommonFuncs
