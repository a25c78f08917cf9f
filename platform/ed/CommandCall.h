#pragma once
// A program running a command inside its own: the items are what the user would type, a
// command name first, ended by 0. RTSTR takes a text, RT3DPOINT and RTPOINT an
// ads_point (current UCS), RTREAL a double, RTSHORT an int. The command takes the items
// at its prompts before any input the session still holds; items it leaves are dropped.
// RTNORM when the command ran; RTERROR for no command, an unknown one or an item of
// another type.

#include <cstddef>

int acedCommand(int rtype, ...);

namespace platform::ed {

// How many prompts of the commands run by acedCommand found no item left, ever.
size_t unansweredPromptsOfCommandCalls();

}  // namespace platform::ed
