#pragma once
// Output to the command line: every text is kept, so tests and scripts can read what a
// command printed, and echoed to standard output, where the host's user sees it.

#include <string>

#include "platform/ge/Adesk.h"

// Formats as the Windows wide printf does (%s takes a wide text, %hs a narrow one);
// returns the number of characters printed.
int acutPrintf(const ACHAR* format, ...);

// Shows the command prompt again, as after a menu item that leaves the prompt.
void acedPostCommandPrompt();

namespace platform::ed {

inline constexpr const wchar_t* kCommandPrompt = L"Command: ";

// Everything printed since the last clear.
const std::wstring& commandLineText();
void clearCommandLine();

}  // namespace platform::ed
