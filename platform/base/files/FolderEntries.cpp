/*
 * Lists a folder with as few disk calls as it can. The kind of an entry comes from the directory
 * record itself, and a separate status call is made only where the record leaves it unknown.
 */
#include "platform/base/files/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/Utf8.h"

namespace platform {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

EntryKind KindOfMode(mode_t mode) {
    // This can answer Link only for a status read without following links, as KindOf reads it.
    if (S_ISLNK(mode)) return EntryKind::Link;
    return S_ISDIR(mode) ? EntryKind::Folder : EntryKind::File;
}

// The kind the folder records; a file system that records none is asked per entry.
bool KindOf(int folderFd, const dirent& entry, EntryKind& kind) {
    switch (entry.d_type) {
        case DT_LNK:
            kind = EntryKind::Link;
            return true;
        case DT_DIR:
            kind = EntryKind::Folder;
            return true;
        case DT_UNKNOWN:
            break;
        default:
            // Whatever is neither link nor folder counts as a file, pipes, sockets and devices
            // included.
            kind = EntryKind::File;
            return true;
    }
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW looks at the entry itself; without it a link to a folder would be told
    // as Folder.
    if (::fstatat(folderFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    kind = KindOfMode(status.st_mode);
    return true;
}

}  // namespace

bool ListFolderEntries(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    const std::string diskFolder = folder.empty() ? std::string(".") : DiskPath(folder);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(diskFolder.c_str()));
    if (dir == nullptr) return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        EntryKind kind = EntryKind::File;
        // An entry removed since the folder was read is no longer there to list.
        if (!KindOf(::dirfd(dir.get()), *entry, kind)) continue;
        // Entries are appended, so what the caller's vector already holds stays in front. After a
        // failed open the vector is untouched.
        entries.push_back({Utf8ToWide(entry->d_name), kind});
    }
    return true;
}

}  // namespace platform
