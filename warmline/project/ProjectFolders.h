#pragma once
// The folders of a project: where its file lies, and its configuration folder beside it.

#include "platform/base/strings/CString.h"

namespace wl {

// The file's folder with one trailing backslash; a bare file name gives a lone backslash.
CString GetFileFolder(const CString& path, CString& folder);
// The project's "Конфигурация" folder, made when missing (one level only); false for a path
// without a folder or when it cannot be made.
bool GetProjectConfigFolder(const CString& projectPath, CString& folder);

struct ProjectEntry;

// The file of the same name in the project's configuration folder when one lies there, else
// the path itself; the folder is made on the way. Without a project, the path itself.
CString ProjectConfigFile(const ProjectEntry* project, const CString& path);

}  // namespace wl
