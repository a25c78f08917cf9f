/*
 * Answers Win32 directory searches from a snapshot. FindFirstFileW reads the folder once,
 * describes and sorts each match, returns the first one and files the rest in a process-wide table
 * under a new handle. FindNextFileW then only walks that list, so later changes on disk do not
 * show in a running search. FindClose removes the table's hold on the snapshot. A mutex guards the
 * table, but not the position inside a search.
 */
#include "platform/base/files/FindFile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/EntryStatus.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/Wildcards.h"
#include "platform/base/strings/Utf8.h"

namespace {

// One snapshot and the place reached in it. `order` holds a permutation of the indices of
// `entries`, and `next` counts positions in `order`, not in `entries`.
struct Search {
    std::vector<WIN32_FIND_DATAW> entries;
    // The entries in list order, by index: they are large to move about.
    std::vector<std::size_t> order;
    std::size_t next = 0;

    // The caller must first check that `next` is below the number of entries; nothing is checked
    // here.
    const WIN32_FIND_DATAW& Next() { return entries[order[next++]]; }
};

struct SearchTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<Search>> searches;
    // 4n + 2: never a file handle (those are multiples of four), null or
    // INVALID_HANDLE_VALUE.
    std::uintptr_t lastHandle = 2;
};

SearchTable& Searches() {
    static SearchTable table;
    return table;
}

std::uintptr_t Key(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsDots(std::wstring_view name) { return name == L"." || name == L".."; }

// Views, not copies: a large folder sorts its names many times over.
bool ListOrder(const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b) {
    const std::wstring_view first = a.cFileName;
    const std::wstring_view second = b.cFileName;
    // When just one of the two is a dot entry, it goes first. Two dot entries fall through to the
    // text comparison, which puts "." before "..".
    if (IsDots(first) != IsDots(second)) return IsDots(first);
    // Plain comparison by character value, so case counts: "B" comes before "a".
    return first < second;
}

void SortEntries(Search& search) {
    // Sorts the indices and leaves the entries in place, so a swap moves one number instead of a
    // whole WIN32_FIND_DATAW.
    search.order.resize(search.entries.size());
    std::iota(search.order.begin(), search.order.end(), std::size_t{0});
    std::sort(search.order.begin(), search.order.end(), [&](std::size_t a, std::size_t b) {
        return ListOrder(search.entries[a], search.entries[b]);
    });
}

WIN32_FIND_DATAW Describe(const std::wstring& name, DWORD attributes,
                          const platform::EntryStatus& status) {
    WIN32_FIND_DATAW data{};
    data.dwFileAttributes = attributes;
    data.ftCreationTime = status.creation;
    data.ftLastAccessTime = status.lastAccess;
    data.ftLastWriteTime = status.lastWrite;
    // Splits the 64-bit size into two halves: 5368709120 bytes become high 1 and low 1073741824.
    data.nFileSizeHigh = static_cast<DWORD>(status.size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(status.size & 0xFFFFFFFF);
    // At most 259 characters are copied. The structure starts zeroed, so the last element stays 0
    // and ends the text even when a longer name is cut.
    const std::size_t length = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::copy_n(name.begin(), length, data.cFileName);
    return data;
}

// A missing folder is a path error here; ERROR_FILE_NOT_FOUND is kept for a folder that opens but
// has no match.
DWORD OpenFolderError(int error) {
    return error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                               : platform::Win32ErrorFromErrno(error);
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData) {
    if (findData == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    if (fileName == nullptr || *fileName == 0) return Fail(ERROR_PATH_NOT_FOUND);
    const std::wstring_view pattern = fileName;
    const platform::PathSplit split = platform::SplitPath(pattern);
    const std::wstring_view mask = split.name;
    // A path that ends in a separator has no mask and so names nothing to search for.
    if (mask.empty()) return Fail(ERROR_FILE_NOT_FOUND);
    std::string folder = split.folder.empty() ? std::string(".") : platform::DiskPath(split.folder);

    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (dir == nullptr) return Fail(OpenFolderError(errno));
    // AttributesAt below receives this text as the entry's folder, closed by a slash in each case:
    // "." becomes "./".
    if (folder.back() != '/') folder += '/';
    auto search = std::make_shared<Search>();
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::wstring name = platform::Utf8ToWide(entry->d_name);
        // The mask is tested before any status is read, so entries that do not match cost no
        // further disk calls.
        if (!platform::MatchesWildcard(name, mask)) continue;
        platform::EntryStatus own;
        // An entry removed since the folder was read is no longer there to list.
        if (platform::ReadOwnEntryStatus(::dirfd(dir.get()), entry->d_name, own) != 0) continue;
        // A symbolic link is described by what it points to, as Win32 does, and marked as
        // a reparse point; a dangling one by itself.
        const bool link = S_ISLNK(own.mode);
        platform::EntryStatus status = own;
        // The status is put back to the link's own when its target cannot be read, whatever the
        // failed call left in it.
        if (link && platform::ReadEntryStatus(::dirfd(dir.get()), entry->d_name, status) != 0)
            status = own;
        WIN32_FIND_DATAW found = Describe(
            name, platform::AttributesAt(::dirfd(dir.get()), entry->d_name, folder, status),
            status);
        if (link) {
            // Win32 allows FILE_ATTRIBUTE_NORMAL only when no other attribute is set, so it has to
            // go before the reparse mark is added.
            found.dwFileAttributes =
                (found.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_REPARSE_POINT;
        }
        search->entries.push_back(found);
    }
    // An empty search never reaches the table, so the Next() call below has an entry to return.
    if (search->entries.empty()) return Fail(ERROR_FILE_NOT_FOUND);
    SortEntries(*search);
    *findData = search->Next();

    SearchTable& table = Searches();
    // Locked only now, so that a slow folder read does not hold up searches in other threads.
    std::lock_guard lock(table.mutex);
    // The first search gets handle 6 and the second 10. The counter only rises, so the number of a
    // closed search is not handed out to the next one.
    table.lastHandle += 4;
    table.searches.emplace(table.lastHandle, std::move(search));
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<HANDLE>(table.lastHandle);
}

BOOL FindNextFileW(HANDLE handle, LPWIN32_FIND_DATAW findData) {
    SearchTable& table = Searches();
    std::shared_ptr<Search> search;
    {
        std::lock_guard lock(table.mutex);
        const auto found = table.searches.find(Key(handle));
        // Copying the shared pointer keeps the snapshot alive after the lock is released, even if
        // FindClose removes the handle meanwhile.
        if (found != table.searches.end()) search = found->second;
    }
    if (search == nullptr || findData == nullptr) {
        SetLastError(search == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // One search is walked by one thread, as Win32 expects.
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *findData = search->Next();
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    SearchTable& table = Searches();
    std::lock_guard lock(table.mutex);
    // Erasing drops the table's reference; the snapshot is freed once no FindNextFileW call still
    // holds it.
    if (table.searches.erase(Key(handle)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
