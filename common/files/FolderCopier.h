#pragma once
// An update-style copy of a folder tree: files newer than their counterparts
// in the target replace them, and a replaced file stays beside the new one
// under its name followed by ".old".

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

class CFolderCopyer {
public:
    // Both folders end in a separator. False when the source cannot be listed
    // (nothing is copied then) or when any file of it could not be copied;
    // the other files are copied all the same. A symbolic link to a folder is
    // never followed and counts as not copied; a link to a file is copied as
    // that file, and a dangling link as a file that could not be copied.
    static bool CopyFolder(const CString& source, const CString& target);
};

}  // namespace cmnCommonFuncs
