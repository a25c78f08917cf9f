#pragma once
// Loading a partial menu file into the session's menus by its file, and unloading it again,
// as a module does at its start and its end. Files are compared without regard to case, as
// the program compares paths.

#include "platform/base/system/Types.h"

// False for a missing or malformed file, or one whose group is loaded already.
bool acedLoadPartialMenu(const wchar_t* menuFile);
// False when no group was loaded from the file.
bool acedUnloadPartialMenu(const wchar_t* menuFile);
