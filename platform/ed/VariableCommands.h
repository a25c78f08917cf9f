#pragma once
// The integer system variables a user sets by typing their name, as at the CAD program's
// prompt: the name asks the new value with the current one as default (Enter keeps it).

namespace platform::ed {

void RegisterVariableCommands();

}  // namespace platform::ed
