#include "platform/db/database/HostServices.h"

#include <sys/stat.h>

#include <cwchar>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/db/database/Database.h"

namespace {

bool IsFile(const std::wstring& path) {
    struct stat info {};
    return ::stat(platform::DiskPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::wstring FolderOf(const std::wstring& path) {
    return std::wstring(platform::SplitPath(path).FolderWithoutSeparator());
}

std::wstring NameOf(const std::wstring& path) {
    return std::wstring(platform::SplitPath(path).name);
}

}  // namespace

Acad::ErrorStatus AcDbHostApplicationServices::findFile(ACHAR* found, int length,
                                                        const ACHAR* fileName,
                                                        AcDbDatabase* database, FindFileHint) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    const std::wstring given = fileName;
    std::vector<std::wstring> candidates{given};
    if (!platform::IsAbsolutePath(given)) {
        const std::wstring name = NameOf(given);
        const ACHAR* drawing = nullptr;
        if (database != nullptr && database->getFilename(drawing) == Acad::eOk && *drawing != L'\0')
            candidates.push_back(FolderOf(drawing) + L"/" + name);
        for (const std::wstring& folder : m_supportFolders)
            candidates.push_back(folder + L"/" + name);
    }
    for (const std::wstring& candidate : candidates) {
        if (!IsFile(candidate)) continue;
        if (found == nullptr || static_cast<int>(candidate.size()) >= length)
            return Acad::eBufferTooSmall;
        std::wmemcpy(found, candidate.c_str(), candidate.size() + 1);
        return Acad::eOk;
    }
    return Acad::eFileNotFound;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}
