#pragma once
// What one rebuild of the tree learns of the disk: each folder is listed once instead of
// every file looked up, and each extension's icon is asked of the shell once. Changes made
// on disk after the first look show at the next rebuild.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::project {

class DiskSnapshot {
public:
    // True when the path names a file, not a folder.
    bool FileExists(const CString& path);
    // The shell's small icon of the file; a missing file's is asked each time.
    int FileIcon(const CString& path);
    // The same, of a file whose existence was just asked.
    int FileIcon(const CString& path, bool exists);

private:
    // Names in lower case, sorted, each looked up by halving.
    struct Listing {
        std::vector<std::wstring> files;
        // Looked up one by one: the listing describes a link by what it points to, or by
        // itself when that is gone.
        std::vector<std::wstring> links;
    };
    const Listing& ListingOf(std::wstring_view folder);

    std::map<std::wstring, Listing, std::less<>> m_folders;
    // A project's files mostly share a folder: the last one asked is kept at hand.
    const std::wstring* m_lastFolder = nullptr;
    const Listing* m_lastListing = nullptr;
    std::map<std::wstring, int, std::less<>> m_icons;
};

}  // namespace kest::project
