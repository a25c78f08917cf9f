#pragma once
// What one rebuild of the tree learns of the disk: each folder is listed once instead of
// every file looked up, and each extension's icon is asked of the shell once. Changes made
// on disk after the first look show at the next rebuild.

#include <map>
#include <set>

#include "platform/base/strings/CString.h"

namespace kest::project {

class DiskSnapshot {
public:
    // True when the path names a file, not a folder.
    bool FileExists(const CString& path);
    // The shell's small icon of the file; a missing file's is asked each time.
    int FileIcon(const CString& path);

private:
    struct Listing {
        std::set<CString> files;
        // Looked up one by one: the listing describes a link by what it points to, or by
        // itself when that is gone.
        std::set<CString> links;
    };
    const Listing& ListingOf(const CString& folder);

    std::map<CString, Listing> m_folders;
    // A project's files mostly share a folder: the last one asked is kept at hand.
    const CString* m_lastFolder = nullptr;
    const Listing* m_lastListing = nullptr;
    std::map<CString, int> m_icons;
};

}  // namespace kest::project
