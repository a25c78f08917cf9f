#pragma once
// A double-click on the drawing, typed at the command prompt as "DBLCLICK x,y[,z]" (the
// point in the current UCS). The topmost entity there becomes the pickfirst selection
// (none when nothing is there) and the editor reactors hear beginDoubleClick with the
// point in world coordinates, as when a user double-clicks; no command runs.

#include <string>

namespace platform::ed {

bool IsDoubleClick(const std::wstring& entry);

// False, with nothing done, when the entry's point is no point.
bool DoubleClick(const std::wstring& entry);

}  // namespace platform::ed
