/*
 * Finds folders and files by name among an item's direct children, and follows a path of folder
 * names down from it. The non-const overloads forward to the const ones, so each search exists
 * once and the const_cast only takes off the const added there. A miss gives null.
 */
#include <algorithm>
#include <utility>

#include "project/model/ProjectData.h"

namespace kest::project {

TreeItem* TreeItem::FindFolder(const CString& folderName) {
    return const_cast<TreeItem*>(std::as_const(*this).FindFolder(folderName));
}

const TreeItem* TreeItem::FindFolder(const CString& folderName) const {
    const auto found =
        std::ranges::find_if(folders, [&](const TreeItem& f) { return f.name == folderName; });
    return found == folders.end() ? nullptr : &*found;
}

ProjFile* TreeItem::FindFile(const CString& fileName) {
    return const_cast<ProjFile*>(std::as_const(*this).FindFile(fileName));
}

const ProjFile* TreeItem::FindFile(const CString& fileName) const {
    const auto found =
        std::ranges::find_if(files, [&](const ProjFile& f) { return f.name == fileName; });
    return found == files.end() ? nullptr : &*found;
}

TreeItem* TreeItem::Folder(const std::vector<CString>& folderPath) {
    return const_cast<TreeItem*>(std::as_const(*this).Folder(folderPath));
}

const TreeItem* TreeItem::Folder(const std::vector<CString>& folderPath) const {
    const TreeItem* folder = this;
    // An empty path skips the loop and gives this item itself.
    for (const CString& name : folderPath) {
        folder = folder->FindFolder(name);
        if (folder == nullptr) return nullptr;
    }
    return folder;
}

}  // namespace kest::project
