#pragma once
// The menus a loaded menu group brings, typed at the command prompt as "MENUGROUP name":
// each pop-up menu of the group is shown on the command line, "[>] name", and its items
// follow indented, "caption = macro". A group that is not loaded stops the session.

#include <string>

#include "platform/ed/CommandSession.h"

namespace platform::host {

platform::ed::PromptLine MenuGroupLine();

// Shows the group of the entry; the reason it failed, empty when it did not.
std::wstring ShowMenuGroup(const std::wstring& entry);

}  // namespace platform::host
