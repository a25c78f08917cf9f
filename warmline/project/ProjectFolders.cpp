/*
 * Derives folders from file paths by text, touching the disk only to test for the configuration
 * folder or a file in it and to create that folder.
 */
#include "warmline/project/ProjectFolders.h"

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/files/Directories.h"
#include "warmline/project/ProjectEntry.h"

namespace wl {

CString GetFileFolder(const CString& path, CString& folder) {
    folder = cmnCommonFuncs::getPathByFile(path) + L"\\";
    return folder;
}

bool GetProjectConfigFolder(const CString& projectPath, CString& folder) {
    folder = cmnCommonFuncs::getPathByFile(projectPath);
    if (folder.IsEmpty()) return false;
    folder += L"\\Конфигурация\\";
    if (cmnCommonFuncs::IsFolderExist(folder)) return true;
    return CreateDirectoryW(folder, nullptr) != FALSE;
}

CString ProjectConfigFile(const ProjectEntry* project, const CString& path) {
    CString folder;
    if (project == nullptr || !GetProjectConfigFolder(project->projectPath, folder)) return path;
    const CString candidate = folder + cmnCommonFuncs::getFileName(path);
    return cmnCommonFuncs::IsFileExist(candidate) ? candidate : path;
}

}  // namespace wl
