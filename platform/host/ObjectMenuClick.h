#pragma once
// Clicks at the command prompt. "PICK x,y[,z]" (current UCS) adds the topmost entity there
// to the pickfirst selection, as a click on it does with no command running; nothing there
// stops the session. A right-click on the pickfirst selection is typed "RIGHTCLICK" or
// "RIGHTCLICK caption". The object context menus offered for the selection
// (platform/ed/ObjectContextMenu.h), or the default menus when nothing is selected, are
// asked for their popups, which are shown on the
// command line, one item a line: "[x]" before a checked caption, "[ ]" before the others,
// "[>]" before one that opens a popup, whose items follow indented. With a caption the
// enabled item of that caption (or of that text before its tab) is picked and its context
// told; without one the menu is closed with nothing picked. A caption that no menu has,
// or a selection that gets no menu, stops the session.

#include <string>

#include "platform/ed/CommandSession.h"

namespace platform::host {

// The lines, for a command session.
platform::ed::PromptLine ObjectMenuClickLine();

// Does the pick of the entry; the reason it failed, empty when it did not.
std::wstring PickAt(const std::wstring& entry);

// Does the right-click of the entry; the reason it failed, empty when it did not.
std::wstring RightClickPickFirst(const std::wstring& entry);

}  // namespace platform::host
