#pragma once
// Restoring a missing file from a resource of the library's own module.

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

// Writes the resource (id and type) to the file when the file is missing; an existing file
// is never overwritten, but copied beside itself with ".old" appended on request. The
// folder is made first when missing. True when the file was written.
bool RestoreTemplateFromRes(const CString& filePath, const CString& folder, unsigned int resourceId,
                            const CString& resourceType, bool makeBackup);

}  // namespace cmnCommonFuncs
