#pragma once
// The folders the host searches for its support files (line-type files, fonts,
// templates) before anything sets its own.

#include <string>
#include <vector>

namespace platform::db {

// $KEST_SUPPORT_PATH (folders separated by ':') when it is set, else the folder of the
// files the session ships, among them "acad.lin".
std::vector<std::wstring> DefaultSupportFolders();

}  // namespace platform::db
