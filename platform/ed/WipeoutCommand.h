#pragma once
// The CAD program's WIPEOUT command, in the group "ACAD", as far as its Frames option:
// whether the frames of the drawing's wipeouts show.

namespace platform::ed {

void RegisterWipeoutCommand();

}  // namespace platform::ed
