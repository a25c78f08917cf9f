#pragma once
// The drawing program's file dialog, answered by the session's dialog service.

#include "platform/db/data/ResBuf.h"

// Flags: 1 asks for a file to save; 4 lets the user give any extension or none (else the
// file must end in one of the extensions of `extension`, separated by ";"). RTNORM and a
// new RTSTR result that the caller releases; RTCAN when the user cancels.
int acedGetFileNavDialog(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension,
                         const ACHAR* dialogName, int flags, resbuf** result);
