/*
 * Lists, edits and sorts the virtual folders of the project tree, and converts folder paths
 * between text and lists of names. Each operation resolves its path from the root, where an empty
 * path is the root itself. Edits change the tree in memory and then call Save, which also notifies
 * the listener; folders on disk are not touched.
 */
#include <algorithm>

#include "common/text/NaturalSort.h"
#include "common/text/Tokens.h"
#include "project/model/ProjectData.h"
#include "project/model/ProjectHolder.h"
#include "project/model/ProjectMessages.h"

namespace kest::project {

namespace {

template <class Item>
void AppendNames(const std::vector<Item>& items, std::vector<CString>& names) {
    for (const Item& item : items) names.push_back(item.name);
}

// Stable, so items that compare equal keep the order the user gave them.
template <class Item>
void NaturalSort(std::vector<Item>& items) {
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        return sortString::IncreasedCompare(a.name, b.name);
    });
}

// `folderText` is this folder's path from the root, such as \P\A for folder A in root P. An empty
// `wanted` sorts the whole tree; otherwise a folder is sorted when its path begins with that text.
void SortFolders(TreeItem& folder, const CString& folderText, const CString& wanted) {
    if (wanted.IsEmpty() || folderText.Find(wanted) == 0) {
        NaturalSort(folder.files);
        NaturalSort(folder.folders);
    }
    // Descends even where nothing matched, since the wanted folder may lie deeper.
    for (TreeItem& sub : folder.folders) SortFolders(sub, folderText + L"\\" + sub.name, wanted);
}

}  // namespace

// Appends to the text and ends with a separator: A and B give A\B\. Str2PathVec, by contrast,
// replaces its result.
void CProjectHolder::PathVec2Str(CString& text, const FolderPath& path) {
    for (const CString& name : path) text += name + L"\\";
}

void CProjectHolder::Str2PathVec(const CString& text, FolderPath& path) {
    path = cmnCommonFuncs::TokenString(text, L"\\");
}

// Appends the names of the direct sub-folders in their shown order; on false the list is
// unchanged.
bool CProjectHolder::GetFilters(const FolderPath& folder, std::vector<CString>& names) const {
    const TreeItem* found = m_data->root.Folder(folder);
    if (found == nullptr) return false;
    AppendNames(found->folders, names);
    return true;
}

bool CProjectHolder::GetFiles(const FolderPath& folder, std::vector<CString>& names) const {
    const TreeItem* found = m_data->root.Folder(folder);
    if (found == nullptr) return false;
    AppendNames(found->files, names);
    return true;
}

// The name in `filter` selects the folder, by exact case, and the rest is filled in.
bool CProjectHolder::GetFilter(const FolderPath& folder, ProjFilter& filter) {
    m_data->errorText.Empty();
    TreeItem* parent = m_data->root.Folder(folder);
    const TreeItem* found = parent != nullptr ? parent->FindFolder(filter.name) : nullptr;
    if (found == nullptr) return Fail(MsgFilterNotFound, filter.name);
    filter.name = found->name;
    filter.path = found->path;
    filter.description = found->description;
    return true;
}

bool CProjectHolder::AddFilter(const FolderPath& folder, const ProjFilter& filter) {
    m_data->errorText.Empty();
    TreeItem* parent = m_data->root.Folder(folder);
    if (parent == nullptr) return false;
    if (parent->FindFolder(filter.name) != nullptr) return Fail(MsgFilterExists, filter.name);
    parent->folders.emplace_back(filter.name, filter.path, filter.description);
    return Save(GetProjPath());
}

// The folder goes with everything below it, and OnFileDeleted is not raised for the files it held.
bool CProjectHolder::DelFilter(const FolderPath& folder, const CString& name) {
    m_data->errorText.Empty();
    TreeItem* parent = m_data->root.Folder(folder);
    if (parent == nullptr || parent->FindFolder(name) == nullptr)
        return Fail(MsgFilterNotFound, name);
    // The lookup above ensures find_if does not return the end iterator, which erase must not get.
    parent->folders.erase(
        std::ranges::find_if(parent->folders, [&](const TreeItem& f) { return f.name == name; }));
    return Save(GetProjPath());
}

// `filter.name` is the present name and `filter.path` carries the new one, not a path.
bool CProjectHolder::SetFilter(const FolderPath& folder, const ProjFilter& filter) {
    m_data->errorText.Empty();
    const CString& newName = filter.path;
    if (newName.IsEmpty()) return Fail(MsgEmptyFilterName, CString());
    TreeItem* parent = m_data->root.Folder(folder);
    // A call that changes just the description passes the same name twice; without this test the
    // folder would collide with itself.
    if (filter.name.CompareNoCase(newName) != 0 && parent != nullptr &&
        parent->FindFolder(newName) != nullptr)
        return Fail(MsgFilterExists, newName);
    TreeItem* found = parent != nullptr ? parent->FindFolder(filter.name) : nullptr;
    if (found == nullptr) return Fail(MsgFilterNotFound, filter.name);
    // Recorded before the name is overwritten, so that the merge sees a rename and not a removal
    // plus an addition.
    if (found->name != newName)
        m_data->moves.push_back({folder, found->name, folder, newName, true});
    found->name = newName;
    found->description = filter.description;
    return Save(GetProjPath());
}

// Takes the path with the root's name in front, as \P\A. A failed save shows in the error text, as
// nothing is returned.
void CProjectHolder::SortFiles(const CString& folderText) {
    SortFolders(m_data->root, L"\\" + m_data->root.name, folderText);
    Save(GetProjPath());
}

}  // namespace kest::project
