#pragma once
// The keyword prompt of the plan commands: the keyword list with each full keyword followed
// by its abbreviation, a prompt ending in the default and one blank. Enter takes the default,
// a cancel prints the user-abort message; false ends the command.

#include "platform/base/strings/CString.h"

namespace wl::plan {

bool ChooseKeyword(const wchar_t* keywords, const wchar_t* prompt, const wchar_t* defaultKeyword,
                   CString& chosen);

}  // namespace wl::plan
