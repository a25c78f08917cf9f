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

// A drawing saved without a folder lies in the current one.
std::wstring Joined(const std::wstring& folder, const std::wstring& path) {
    return folder.empty() ? path : folder + L"/" + path;
}

// Where a file may be, in the order they are tried. A relative path, with its folders, is
// taken from the drawing's folder, then from each support folder; then its name alone is
// looked for there; the current folder comes last. An absolute path is taken as written,
// and a reference drawing moved with its host is then looked for by name.
std::vector<std::wstring> Candidates(const std::wstring& given, AcDbDatabase* database,
                                     const std::vector<std::wstring>& supportFolders,
                                     AcDbHostApplicationServices::FindFileHint hint) {
    const bool absolute = platform::IsAbsolutePath(given);
    std::vector<std::wstring> folders;
    const ACHAR* drawing = nullptr;
    if (database != nullptr && database->getFilename(drawing) == Acad::eOk && *drawing != L'\0')
        folders.push_back(FolderOf(drawing));
    folders.insert(folders.end(), supportFolders.begin(), supportFolders.end());

    std::vector<std::wstring> candidates;
    if (absolute)
        candidates.push_back(given);
    else
        for (const std::wstring& folder : folders) candidates.push_back(Joined(folder, given));
    const std::wstring name = NameOf(given);
    const bool byName =
        absolute ? hint == AcDbHostApplicationServices::kXRefDrawing : name.size() != given.size();
    if (byName)
        for (const std::wstring& folder : folders) candidates.push_back(Joined(folder, name));
    if (!absolute) candidates.push_back(given);
    return candidates;
}

}  // namespace

Acad::ErrorStatus AcDbHostApplicationServices::findFile(ACHAR* found, int length,
                                                        const ACHAR* fileName,
                                                        AcDbDatabase* database, FindFileHint hint) {
    if (fileName == nullptr || *fileName == L'\0') return Acad::eInvalidInput;
    for (const std::wstring& candidate : Candidates(fileName, database, m_supportFolders, hint)) {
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
