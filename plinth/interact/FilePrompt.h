#pragma once
// Asking the user for a file through the drawing program's file dialog.

#include "platform/ed/FileNavDialog.h"

namespace cmnAcadDB {

// The longest path, terminator included, that the caller's buffer takes.
inline constexpr int kMaxFilePath = 260;

// An open dialog that takes any extension. On RTNORM the chosen path is in `path`, which
// must hold kMaxFilePath characters; a longer path gives RTERROR. On any other result the
// buffer is left as it was.
int getFile(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension,
            const ACHAR* dialogName, ACHAR* path);

}  // namespace cmnAcadDB
