#pragma once
// Files dropped from the desktop, typed at the command prompt as
// DROP "path" ["path"]... : they are dropped on the window that last began to accept files
// and shows (an open dialog or palette), at the middle of its client area. A line with no
// path, or no window that takes files, stops the session.

#include "platform/ed/CommandSession.h"

namespace platform::host {

platform::ed::PromptLine DropFilesLine();

// Does the drop of the entry; the reason it failed, empty when it did not.
std::wstring DropFilesOnTarget(const std::wstring& entry);

}  // namespace platform::host
