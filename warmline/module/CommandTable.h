#pragma once
// The plug-in's 94 commands in group "KEST", one table in registration order. Each entry
// clears the project error palette before its body, runs the body directly or through the
// command runner, and shows the palette afterwards, as its row says.

#include "platform/base/system/Types.h"

namespace wl {

// `module` is the resource instance of the document commands; session commands get none.
void RegisterCommands(HINSTANCE module);
// By group and global name: the group is shared with the note menu plug-in.
void RemoveCommands();

}  // namespace wl
