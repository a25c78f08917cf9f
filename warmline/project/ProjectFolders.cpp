#include "warmline/project/ProjectFolders.h"

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/files/Directories.h"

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

}  // namespace wl
