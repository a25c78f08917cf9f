#pragma once
// The open-file dialog that picks files to add to a project, several at once.

#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::project {

// Appends every chosen path in the dialog's order; false when none was chosen.
bool ChooseFilesToAdd(const CString& title, std::vector<CString>& paths);

}  // namespace kest::project
