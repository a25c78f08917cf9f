#pragma once
// The CAD program's path lists: entries separated by ";", a folder with its sub-folders
// written as the folder followed by "\...".

#include <vector>

#include "platform/base/strings/CString.h"

namespace startup {

// The entries between the ";"s; empty entries are dropped, so that a list ending in ";"
// does not grow by one each time it is rewritten.
std::vector<CString> SplitPathList(const CString& list);
// Each entry followed by ";".
CString JoinPathList(const std::vector<CString>& entries);
// The index of the entry equal to `entry` without regard to letter case, or -1.
int FindPathEntry(const std::vector<CString>& entries, const CString& entry);
// Lower case in the user's locale, without touching the process's locale.
CString LowerCase(const CString& text);

}  // namespace startup

// Puts `folder` with its sub-folders into the list: false when it is there already;
// else `result` is the new list (a plain entry of the folder replaced in place, or the
// new entry first).
bool UpdatePathList(const CString& folder, const CString& list, CString& result);
