/*
 * Copies the files and folders of a shell file operation in two passes. SHFileOperationW admits
 * plain copies and hands them to Copy, which first turns the sources into Items, masks expanded,
 * and only then works out targets and calls CopyItem, so a source that cannot be found stops the
 * operation before anything is written. CopyItem walks folders recursively. Errors travel as int
 * codes, the first nonzero one ending the work; skipped folder links are instead noted in one
 * Omissions, passed down by reference and reported at the end.
 */
#include "platform/base/files/ShellFileOperation.h"

#include <cwchar>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/files/CopyFile.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FindFile.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/Wildcards.h"

namespace {

namespace fs = std::filesystem;

struct Item {
    std::wstring source;
    std::wstring name;
    bool folder = false;
};

// Steps over each string and its zero, so an empty string ends the list: "a\0b\0\0" gives a and b.
// A null list gives no paths.
std::vector<std::wstring> SplitList(PCZZWSTR list) {
    std::vector<std::wstring> paths;
    for (const wchar_t* path = list; path != nullptr && *path != 0; path += std::wcslen(path) + 1)
        paths.emplace_back(path);
    return paths;
}

std::wstring Join(const std::wstring& folder, const std::wstring& name) {
    // An empty folder must not gain a separator, which would turn a relative name into one at the
    // root.
    if (folder.empty() || platform::IsPathSeparator(folder.back())) return folder + name;
    return folder + L'\\' + name;
}

// The part after the last separator, separators at the end not counted.
std::wstring LastPart(const std::wstring& path) {
    return std::wstring(platform::SplitPath(platform::WithoutClosingSeparators(path)).name);
}

bool IsDots(const wchar_t* name) {
    return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0;
}

bool IsFolder(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A link to a folder met on the way may lead back up the tree: it is not followed, and the
// copy is not complete without it. A link to a file is copied as the file.
bool IsFolderLink(const WIN32_FIND_DATAW& entry) {
    return IsFolder(entry) && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The entries of a search, dots left out; an error code or 0.
int Search(const std::wstring& pattern, std::vector<WIN32_FIND_DATAW>& found) {
    WIN32_FIND_DATAW data{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
    do {
        // Left in, the dots would send CopyItem back into the same folder or up to its parent.
        if (!IsDots(data.cFileName)) found.push_back(data);
    } while (::FindNextFileW(search, &data));
    ::FindClose(search);
    return 0;
}

// What one copy leaves out: the folder links it did not follow.
struct Omissions {
    bool folderLinks = false;
};

int AddSource(const std::wstring& pattern, bool filesOnly, std::vector<Item>& items, bool& masked,
              Omissions& omitted) {
    const std::wstring folder(platform::SplitPath(pattern).folder);
    // Only the part after the folder is searched for wildcards, so a mask higher up in the path is
    // not expanded.
    if (platform::HasWildcards(pattern.substr(folder.size()))) {
        masked = true;
        std::vector<WIN32_FIND_DATAW> found;
        if (const int error = Search(pattern, found)) return error;
        for (const auto& entry : found) {
            // Tested before the links: with FOF_FILESONLY a folder link is unwanted anyway and
            // does not count as an omission.
            if (filesOnly && IsFolder(entry)) continue;
            if (IsFolderLink(entry)) {
                omitted.folderLinks = true;
                continue;
            }
            items.push_back({folder + entry.cFileName, entry.cFileName, IsFolder(entry)});
        }
        return 0;
    }
    // A source named outright gets neither the FOF_FILESONLY filter nor the link test; those apply
    // to mask matches.
    const DWORD attributes = ::GetFileAttributesW(pattern.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(GetLastError());
    items.push_back({pattern, LastPart(pattern), (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    return 0;
}

int CreateFolders(const std::wstring& folder) {
    std::error_code error;
    // Folders that already exist are no error here, so copying into an existing tree merges with
    // it.
    fs::create_directories(platform::DiskPath(folder), error);
    return error ? static_cast<int>(platform::Win32ErrorFromErrno(error.value())) : 0;
}

std::wstring FolderOf(const std::wstring& path) {
    return std::wstring(platform::SplitPath(path).folder);
}

// DE_SAMEFILE or DE_DESTSUBTREE when the target is the source or lies in it.
int Overlap(const std::wstring& source, const std::wstring& target) {
    std::error_code error;
    // The weakly canonical form resolves links and dots and still accepts a target that does not
    // exist yet.
    const fs::path from = fs::weakly_canonical(platform::DiskPath(source), error);
    const fs::path to = fs::weakly_canonical(platform::DiskPath(target), error);
    if (error) return 0;
    if (from == to) return DE_SAMEFILE;
    // The closing slash keeps siblings apart: /a/bc starts with /a/b but not with /a/b/, so it is
    // no subtree.
    const std::string prefix = from.string() + '/';
    return to.string().starts_with(prefix) ? DE_DESTSUBTREE : 0;
}

int CopyItem(const std::wstring& source, const std::wstring& target, bool folder,
             Omissions& omitted) {
    // Must come before any folder is created: copying a into a\b would make b, find it in the
    // listing of a, and go on into a\b\b without end.
    if (const int overlap = Overlap(source, target)) return overlap;
    if (!folder) {
        const std::wstring parent = FolderOf(target);
        if (!parent.empty()) {
            if (const int error = CreateFolders(parent)) return error;
        }
        return ::CopyFileW(source.c_str(), target.c_str(), FALSE)
                   ? 0
                   : static_cast<int>(GetLastError());
    }
    // Created before the listing is read, so an empty source folder still appears at the target.
    if (const int error = CreateFolders(target)) return error;
    std::vector<WIN32_FIND_DATAW> entries;
    if (const int error = Search(Join(source, L"*"), entries)) return error;
    for (const auto& entry : entries) {
        if (IsFolderLink(entry)) {
            omitted.folderLinks = true;
            continue;
        }
        if (const int error = CopyItem(Join(source, entry.cFileName), Join(target, entry.cFileName),
                                       IsFolder(entry), omitted))
            return error;
    }
    return 0;
}

int Copy(const SHFILEOPSTRUCTW& operation) {
    std::vector<Item> items;
    bool masked = false;
    Omissions omitted;
    const std::vector<std::wstring> sources = SplitList(operation.pFrom);
    if (sources.empty()) return DE_INVALIDFILES;
    for (const auto& source : sources) {
        if (const int error =
                AddSource(source, (operation.fFlags & FOF_FILESONLY) != 0, items, masked, omitted))
            return error;
    }
    const std::vector<std::wstring> targets = SplitList(operation.pTo);
    const bool eachItsOwn = (operation.fFlags & FOF_MULTIDESTFILES) != 0;
    // With FOF_MULTIDESTFILES targets pair with items by index, so the counts must match, and a
    // mask, whose number of matches is not known beforehand, is refused. Without the flag only the
    // first target is used.
    if (targets.empty() || (eachItsOwn && (masked || targets.size() != items.size())))
        return static_cast<int>(ERROR_INVALID_PARAMETER);

    const std::wstring& target = targets.front();
    const DWORD targetAttributes = ::GetFileAttributesW(target.c_str());
    // Settled once before the loop, since the first copy may itself create the target folder.
    const bool intoFolder = targetAttributes != INVALID_FILE_ATTRIBUTES &&
                            (targetAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // One source C:\a.txt with target D:\b becomes D:\b\a.txt if D:\b is a folder, else the file
    // D:\b. A mask takes the target as a folder even when it matches a single file.
    const bool renames = !intoFolder && items.size() == 1 && !masked;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::wstring to =
            eachItsOwn ? targets[i] : (renames ? target : Join(target, item.name));
        if (const int error = CopyItem(item.source, to, item.folder, omitted)) return error;
    }
    // Reached only when the copies succeeded, so a real error takes precedence over skipped links.
    return omitted.folderLinks ? static_cast<int>(ERROR_CANT_RESOLVE_FILENAME) : 0;
}

}  // namespace

int SHFileOperationW(LPSHFILEOPSTRUCTW operation) {
    if (operation == nullptr) return static_cast<int>(ERROR_INVALID_PARAMETER);
    // Set ahead of the refusal below, so the caller finds defined values in both fields even then.
    operation->fAnyOperationsAborted = FALSE;
    operation->hNameMappings = nullptr;
    constexpr FILEOP_FLAGS kNotOffered = FOF_RENAMEONCOLLISION | FOF_WANTMAPPINGHANDLE;
    if (operation->wFunc != FO_COPY || (operation->fFlags & kNotOffered) != 0)
        return static_cast<int>(ERROR_NOT_SUPPORTED);
    return Copy(*operation);
}
