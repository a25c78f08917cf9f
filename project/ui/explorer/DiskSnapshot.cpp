#include "project/ui/explorer/DiskSnapshot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/files/FileHelpers.h"
#include "platform/base/files/FolderEntries.h"
#include "platform/base/files/PathParts.h"
#include "project/ui/explorer/ExplorerTree.h"

namespace kest::project {

namespace {

// The shell draws these from the file itself, not from its kind.
bool HasOwnIcon(const CString& extension) {
    return extension == L"exe" || extension == L"ico" || extension == L"lnk";
}

}  // namespace

bool DiskSnapshot::FileExists(const CString& path) {
    const platform::PathSplit split = platform::SplitPath(path.str());
    if (split.folder.empty() || split.name.empty()) return cmnCommonFuncs::IsFileExist(path);
    const Listing& listing = ListingOf(CString(std::wstring(split.folder)));
    const CString name(std::wstring(split.name));
    if (listing.files.count(name) != 0) return true;
    return listing.links.count(name) != 0 && cmnCommonFuncs::IsFileExist(path);
}

int DiskSnapshot::FileIcon(const CString& path) {
    if (!FileExists(path)) return CExplorerTree::GetFileIconIndex(path);
    CString extension(
        std::wstring(platform::SplitExtension(platform::SplitPath(path.str()).name).extension));
    extension.MakeLower();
    if (HasOwnIcon(extension)) return CExplorerTree::GetFileIconIndex(path);
    const auto known = m_icons.find(extension);
    if (known != m_icons.end()) return known->second;
    return m_icons.emplace(extension, CExplorerTree::GetFileIconIndex(path)).first->second;
}

const DiskSnapshot::Listing& DiskSnapshot::ListingOf(const CString& folder) {
    if (m_lastFolder != nullptr && *m_lastFolder == folder) return *m_lastListing;
    const auto [at, added] = m_folders.try_emplace(folder);
    m_lastFolder = &at->first;
    m_lastListing = &at->second;
    if (!added) return at->second;
    Listing& listing = at->second;
    std::vector<platform::FolderEntry> entries;
    platform::ListFolderEntries(folder.str(), entries);
    for (platform::FolderEntry& entry : entries) {
        if (entry.kind == platform::EntryKind::Link)
            listing.links.insert(CString(std::move(entry.name)));
        else if (entry.kind == platform::EntryKind::File)
            listing.files.insert(CString(std::move(entry.name)));
    }
    return listing;
}

}  // namespace kest::project
