#pragma once
// The CAD program's ZOOM, in the group "ACAD": the option "Center" takes the view's new
// centre and then its height (Enter keeps the height).

namespace platform::ed {

void RegisterViewCommands();

}  // namespace platform::ed
