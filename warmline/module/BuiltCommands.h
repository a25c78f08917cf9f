#pragma once
// The command bodies that are the entry itself.

namespace wl {

// "index.html" of the help folder.
void OpenHelp();
// KestOpt's layer configuration dialog on the layers of the options; its result is not used.
void ShowLayerOptions();
// The settings dialog, and the advanced dialog over every option group.
void ShowOptions();
void ShowAllOptions();
// The collected reactor changes of the current drawing, with no command name.
void ApplyReactorChanges();
void DoNothing();

}  // namespace wl
