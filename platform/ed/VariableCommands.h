#pragma once
// The integer system variables a user sets by typing their name, as at the CAD program's
// prompt: the name asks the new value with the current one as default (Enter keeps it). The
// read-only view variables VIEWCTR and VIEWSIZE typed by name show their value.

namespace platform::ed {

void RegisterVariableCommands();

}  // namespace platform::ed
