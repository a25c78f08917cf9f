#pragma once
// A folder's entries by name and kind alone, for callers that would otherwise read every
// entry's status and attributes through a file search only to tell files from folders.

#include <string>
#include <vector>

namespace platform {

// A link is told as such, not by what it points to.
enum class EntryKind { File, Folder, Link };

struct FolderEntry {
    std::wstring name;
    EntryKind kind;
};

// The entries of `folder` (a path as the product writes it), without "." and "..", in the
// order the disk gives; false when the folder cannot be read.
bool ListFolderEntries(const std::wstring& folder, std::vector<FolderEntry>& entries);

}  // namespace platform
