#pragma once
// The plan commands' choice among keywords: an opening line, the keyword list (each full
// keyword followed by its letter), then the bracketed prompt with its default.

#include "platform/base/strings/CString.h"

namespace wl::plan {

// The keyword typed, or the default for Enter; false when the command should end: a cancel
// (with the user-abort message) or any other answer.
bool ChooseKeyword(const wchar_t* opening, const wchar_t* keywords, const wchar_t* prompt,
                   const wchar_t* defaultKeyword, CString& chosen);

}  // namespace wl::plan
