#pragma once
// The CAD program's own editing commands, in the group "ACAD": ERASE, MOVE and COPY of
// chosen objects, STRETCH of what a crossing window takes, U and UNDO to take back the last
// commands' changes, REDO to bring back what the last undo took.

namespace platform::ed {

void RegisterEditingCommands();

}  // namespace platform::ed
