#include "common/files/FolderCopier.h"

#include <vector>

#include "common/files/FileHelpers.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FileTimes.h"
#include "platform/base/files/FindFile.h"

namespace cmnCommonFuncs {

namespace {

bool IsDots(const CString& name) { return name == L"." || name == L".."; }

// Appends the relative paths of the files below `source` + `relative`, depth
// first. False when that folder cannot be listed; `complete` turns false when
// one below it cannot.
bool ListFiles(const CString& source, const CString& relative, std::vector<CString>& files,
               bool& complete) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW(source + relative + L"*", &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        const CString name = entry.cFileName;
        if (IsDots(name)) continue;
        const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (!folder) {
            // A link to a file is copied as the file; a dangling one fails to copy.
            files.push_back(relative + name);
        } else if (link) {
            // A link to a folder may lead back up the tree: it is not followed, and the
            // copy is not complete without it.
            complete = false;
        } else if (!ListFiles(source, relative + name + L"\\", files, complete)) {
            complete = false;
        }
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return true;
}

// Creates the folders from `target` down to the file's, top first, and stops
// at the first that cannot be created.
void CreateFoldersOnTheWay(const CString& target, const CString& relativeFile) {
    for (int cut = relativeFile.Find(L'\\'); cut >= 0; cut = relativeFile.Find(L'\\', cut + 1)) {
        const CString folder = target + relativeFile.Left(cut);
        if (!IsFolderExist(folder) && !::CreateDirectoryW(folder, nullptr)) return;
    }
}

bool LastWriteTime(const CString& path, FILETIME& time) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return false;
    time = data.ftLastWriteTime;
    return true;
}

// True when the file is in place afterwards: copied, or left as the newer one.
bool UpdateFile(const CString& from, const CString& to) {
    if (IsFileExist(to)) {
        FILETIME source{};
        FILETIME target{};
        if (!LastWriteTime(from, source) || !LastWriteTime(to, target)) return false;
        if (::CompareFileTime(&source, &target) <= 0) return true;
        // An ".old" file there already keeps its place: the target is then
        // simply overwritten.
        ::MoveFileW(to, to + L".old");
    }
    return ::CopyFileW(from, to, FALSE) != FALSE;
}

}  // namespace

bool CFolderCopyer::CopyFolder(const CString& source, const CString& target) {
    std::vector<CString> files;
    bool complete = true;
    if (!ListFiles(source, CString(), files, complete)) return false;
    for (const CString& file : files) {
        CreateFoldersOnTheWay(target, file);
        complete = UpdateFile(source + file, target + file) && complete;
    }
    return complete;
}

}  // namespace cmnCommonFuncs
