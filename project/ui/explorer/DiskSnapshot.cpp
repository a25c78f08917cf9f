/*
 * Answers whether files exist and which icons they have from listings and icons kept in memory.
 * FileExists splits the path and looks the name up in its folder's listing, which ListingOf makes
 * on first use; FileIcon builds on that answer and keeps one icon per extension. Nothing is
 * refreshed, so the object should live no longer than its answers may stay valid.
 */
#include "project/ui/explorer/DiskSnapshot.h"

#include <algorithm>
#include <utility>

#include "common/files/FileHelpers.h"
#include "platform/base/files/FolderEntries.h"
#include "platform/base/files/PathParts.h"
#include "project/ui/explorer/ExplorerTree.h"

namespace kest::project {

namespace {

// The shell draws these from the file itself, not from its kind.
bool HasOwnIcon(std::wstring_view extension) {
    return extension == L"exe" || extension == L"ico" || extension == L"lnk";
}

// Windows finds a file whatever the letter case of its name.
std::wstring Lowered(std::wstring name) {
    for (wchar_t& ch : name) ch = KestToLower(ch);
    return name;
}

bool Holds(const std::vector<std::wstring>& sortedNames, std::wstring_view name) {
    // Works only while the names are lowered and sorted as ListingOf does it.
    return std::binary_search(sortedNames.begin(), sortedNames.end(), Lowered(std::wstring(name)));
}

}  // namespace

bool DiskSnapshot::FileExists(const CString& path) {
    const platform::PathSplit split = platform::SplitPath(path.str());
    // Without both a folder and a name there is no listing to consult, so the disk is asked
    // directly.
    if (split.folder.empty() || split.name.empty()) return cmnCommonFuncs::IsFileExist(path);
    const Listing& listing = ListingOf(split.folder);
    if (Holds(listing.files, split.name)) return true;
    return Holds(listing.links, split.name) && cmnCommonFuncs::IsFileExist(path);
}

int DiskSnapshot::FileIcon(const CString& path) { return FileIcon(path, FileExists(path)); }

int DiskSnapshot::FileIcon(const CString& path, bool exists) {
    // Not stored by extension, or existing files of that kind would get the icon found for a
    // missing one.
    if (!exists) return CExplorerTree::GetFileIconIndex(path);
    std::wstring extension(
        platform::SplitExtension(platform::SplitPath(path.str()).name).extension);
    for (wchar_t& ch : extension) ch = KestToLower(ch);
    if (HasOwnIcon(extension)) return CExplorerTree::GetFileIconIndex(path);
    const auto known = m_icons.find(extension);
    if (known != m_icons.end()) return known->second;
    return m_icons.emplace(std::move(extension), CExplorerTree::GetFileIconIndex(path))
        .first->second;
}

const DiskSnapshot::Listing& DiskSnapshot::ListingOf(std::wstring_view folder) {
    if (m_lastFolder != nullptr && *m_lastFolder == folder) return *m_lastListing;
    auto at = m_folders.find(folder);
    if (at == m_folders.end()) {
        Listing listing;
        std::vector<platform::FolderEntry> entries;
        // Whatever comes back is stored, even an empty listing, so the folder is not listed again.
        platform::ListFolderEntries(std::wstring(folder), entries);
        for (platform::FolderEntry& entry : entries) {
            // Entries of other kinds enter neither list, so their names read as no file.
            if (entry.kind == platform::EntryKind::Link)
                listing.links.push_back(Lowered(std::move(entry.name)));
            else if (entry.kind == platform::EntryKind::File)
                listing.files.push_back(Lowered(std::move(entry.name)));
        }
        std::ranges::sort(listing.files);
        std::ranges::sort(listing.links);
        at = m_folders.emplace(std::wstring(folder), std::move(listing)).first;
    }
    // Map nodes stay in place when others are added, and none is erased, so both pointers remain
    // valid.
    m_lastFolder = &at->first;
    m_lastListing = &at->second;
    return at->second;
}

}  // namespace kest::project
