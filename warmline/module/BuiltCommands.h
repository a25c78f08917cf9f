#pragma once
// The command bodies that are the entry itself.

namespace wl {

// "index.html" of the help folder.
void OpenHelp();
// The collected reactor changes of the current drawing, with no command name.
void ApplyReactorChanges();
void DoNothing();

}  // namespace wl
