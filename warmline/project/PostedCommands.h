#pragma once
// The commands the projects notebook asks for, typed into the current drawing once the
// running command has ended, and echoed on its command line.

namespace wl {

void PostStampCommand();
void PostDrawingListCommand();

}  // namespace wl
