#include "plinth/blocks/TemplateResources.h"

#include <string_view>

#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/modules/BinaryResources.h"
#include "plinth/common/ModuleInstance.h"

namespace cmnCommonFuncs {

bool RestoreTemplateFromRes(const CString& filePath, const CString& folder, unsigned int resourceId,
                            const CString& resourceType, bool makeBackup) {
    if (GetFileAttributesW(folder) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(folder, nullptr);
    const bool exists = GetFileAttributesW(filePath) != INVALID_FILE_ATTRIBUTES;
    if (makeBackup && exists) CopyFileW(filePath, filePath + L".old", FALSE);
    if (exists) return false;

    const HMODULE module = PlinthInstance();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), resourceType);
    const HGLOBAL loaded = LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const void* bytes = LockResource(loaded);
    if (loaded == nullptr || bytes == nullptr) return false;
    // Written beside the target and renamed, so a failed write leaves no half file.
    std::wstring error;
    return platform::ReplaceFile(platform::DiskPath(filePath.GetString()),
                                 std::string_view(static_cast<const char*>(bytes), size), error);
}

}  // namespace cmnCommonFuncs
