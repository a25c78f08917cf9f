/*
 * Lists and edits the files of the project tree held in m_data. An item is found by its folder
 * path and its exact, case-sensitive name; paths inside the project folder are stored relative to
 * it and handed out absolute. Edits check first, then change the tree, some tell the listener, and
 * they end in Save, whose result they return. Save may replace the whole record with what it reads
 * back, so no pointer into the tree may be used after it. If it fails, the edit stays in memory
 * for the next save.
 */
#include <algorithm>

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "platform/base/files/PathParts.h"
#include "project/model/ProjectData.h"
#include "project/model/ProjectHolder.h"
#include "project/model/ProjectMessages.h"

namespace kest::project {

namespace {

// Null stands for a missing folder as well as for a missing file.
ProjFile* FileIn(TreeItem& root, const CProjectHolder::FolderPath& folder, const CString& name) {
    TreeItem* found = root.Folder(folder);
    return found != nullptr ? found->FindFile(name) : nullptr;
}

// The file must exist: erasing at the end iterator is undefined, so callers look the name up
// first.
void EraseFile(TreeItem& folder, const CString& name) {
    folder.files.erase(
        std::ranges::find_if(folder.files, [&](const ProjFile& f) { return f.name == name; }));
}

}  // namespace

// The name in `file` selects the item; the other members are filled in. Each stamp field is the
// file's own value or, where that is empty, the project's.
bool CProjectHolder::GetFile(const FolderPath& folder, ProjFile& file) {
    m_data->errorText.Empty();
    const ProjFile* found = FileIn(m_data->root, folder, file.name);
    if (found == nullptr) return Fail(MsgFileNotFound, file.name);
    AbsPath(file.path, found->path);
    file.description = found->description;
    file.stamp = EffectiveStamp(found->stamp);
    return true;
}

// Appends to `files`. Being const, it reports a missing folder by its result alone and leaves the
// error text as it was.
bool CProjectHolder::GetFileLocations(const FolderPath& folder,
                                      std::vector<FileLocation>& files) const {
    const TreeItem* found = m_data->root.Folder(folder);
    if (found == nullptr) return false;
    files.reserve(files.size() + found->files.size());
    for (const ProjFile& file : found->files) {
        FileLocation& location = files.emplace_back();
        location.name = file.name;
        AbsPath(location.path, file.path);
        location.inProjectFolder = IsFileInProjFolder(location.path);
    }
    return true;
}

bool CProjectHolder::AddFile(const FolderPath& folder, const ProjFile& file) {
    m_data->errorText.Empty();
    const CString shownName = getFileName(file.name);
    if (shownName.IsEmpty()) return Fail(MsgEmptyFileName, CString());
    CString absolute;
    AbsPath(absolute, file.path);
    // The file must already be on disk, whether the caller gave its path as absolute or relative
    // to the project folder.
    if (!cmnCommonFuncs::IsFileExist(absolute)) return Fail(MsgFileNotFound, shownName);
    TreeItem* target = m_data->root.Folder(folder);
    if (target == nullptr) return Fail(MsgFileNotFound, file.name);
    if (target->FindFile(file.name) != nullptr) return Fail(MsgFileExists, shownName);
    ProjFile added = file;
    // With the project in C:\p, C:\p\sub\a.dwg is stored as \sub\a.dwg, keeping the leading
    // backslash; a file outside the folder keeps its absolute path.
    RelPath(added.path, absolute);
    target->files.push_back(std::move(added));
    if (m_data->event != nullptr) m_data->event->OnFileAdded(GetProjPath(), file.path);
    return Save(GetProjPath());
}

// Takes the file off the list and does not touch it on disk.
bool CProjectHolder::DelFile(const FolderPath& folder, const CString& name) {
    m_data->errorText.Empty();
    TreeItem* parent = m_data->root.Folder(folder);
    const ProjFile* found = parent != nullptr ? parent->FindFile(name) : nullptr;
    if (found == nullptr) return Fail(MsgDeleteFileNotFound, name);
    CString absolute;
    // Resolved before the erase, which leaves `found` dangling; the listener still needs the path.
    AbsPath(absolute, found->path);
    EraseFile(*parent, name);
    if (m_data->event != nullptr) m_data->event->OnFileDeleted(GetProjPath(), absolute);
    return Save(GetProjPath());
}

bool CProjectHolder::RenameFile(const FolderPath& folder, ProjFile& file, const CString& newName) {
    m_data->errorText.Empty();
    if (newName == file.name) return true;
    IFileRename* renamer = GetFileRenamer();
    // A separator in the name would move the stored path elsewhere; a renamer says so itself.
    if (renamer == nullptr && !cmnCommonFuncs::isValidFileName(newName))
        return Fail(MsgFileRenameError, CString());
    // The match is case-sensitive, so a change from a.dwg to A.dwg does not collide with itself.
    if (FileIn(m_data->root, folder, newName) != nullptr) return Fail(MsgFileExists, newName);
    // The model is asked first: the file on disk is renamed only when the item exists.
    if (FileIn(m_data->root, folder, file.name) == nullptr) return Fail(MsgFileNotFound, file.name);
    if (renamer != nullptr && renamer->Rename(file.path, newName).IsEmpty())
        return Fail(MsgFileRenameError, CString());
    // Saving an open drawing may have saved and read this project again: the item is
    // looked up anew.
    ProjFile* found = FileIn(m_data->root, folder, file.name);
    if (found == nullptr) return Fail(MsgFileNotFound, file.name);
    // The stored path keeps its own kind of separator: \sub\a.dwg renamed to b.dwg becomes
    // \sub\b.dwg, while /sub/a.dwg becomes /sub/b.dwg. A path without one gets a backslash.
    const std::size_t separator = platform::LastSeparator(found->path.str());
    const wchar_t separatorChar =
        separator == std::wstring_view::npos ? L'\\' : found->path.str()[separator];
    const CString oldName = found->name;
    found->path = GetFolderFromPath(found->path) + separatorChar + newName;
    found->name = newName;
    m_data->moves.push_back({folder, oldName, folder, newName, false});
    if (m_data->event != nullptr) m_data->event->OnFileRenamed(GetProjPath(), oldName, newName);
    return Save(GetProjPath());
}

// Moves the list entry, not the file on disk. A negative position appends; otherwise the entry
// goes behind the item at that index, and an index past the end appends too.
bool CProjectHolder::MoveFileW(const FolderPath& source, const FolderPath& target,
                               const CString& name, int position) {
    TreeItem* from = m_data->root.Folder(source);
    TreeItem* to = m_data->root.Folder(target);
    if (from == nullptr || to == nullptr || from->FindFile(name) == nullptr) return false;
    if (from != to && to->FindFile(name) != nullptr) return Fail(MsgFileExists, name);
    // Kept as an index because the insert below may invalidate iterators when both folders are the
    // same.
    auto sourceIndex =
        std::ranges::find_if(from->files, [&](const ProjFile& f) { return f.name == name; }) -
        from->files.begin();
    const ProjFile moved = from->files[sourceIndex];
    const auto size = static_cast<std::ptrdiff_t>(to->files.size());
    const std::ptrdiff_t insertIndex =
        position < 0 ? size : std::min<std::ptrdiff_t>(position + 1, size);
    to->files.insert(to->files.begin() + insertIndex, moved);
    // An insert at or before the original shifts it by one. Moving c behind a in a, b, c (position
    // 0) gives a, c, b, c, and index 2 becomes 3 before the erase.
    if (from == to && insertIndex <= sourceIndex) ++sourceIndex;
    from->files.erase(from->files.begin() + sourceIndex);
    // A new order within one folder is no move: the item keeps its folder and name.
    if (from != to) m_data->moves.push_back({source, name, target, name, false});
    return Save(GetProjPath());
}

bool CProjectHolder::SetFileStamp(const FolderPath& folder, const ProjFile& file) {
    m_data->errorText.Empty();
    ProjFile* found = FileIn(m_data->root, folder, file.name);
    if (found == nullptr) return Fail(MsgStampFileNotFound, file.name);
    StampAttributes own = file.stamp;
    // A field equal to the project's is stored empty, so it follows later changes: with A in both,
    // a project stamp changed to B makes GetFile return B. A field passed in empty reads back as
    // the project's value as well.
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (own[i] == m_data->stamp[i]) own[i].Empty();
    found->stamp = own;
    return Save(GetProjPath());
}

bool CProjectHolder::SetFileDescr(const FolderPath& folder, const ProjFile& file) {
    m_data->errorText.Empty();
    ProjFile* found = FileIn(m_data->root, folder, file.name);
    if (found == nullptr) return Fail(MsgDescrFileNotFound, file.name);
    found->description = file.description;
    return Save(GetProjPath());
}

// Appends the files of the sub-folders first, in tree order, then this folder's own, sorted by
// name without regard to case. GetFile resets the error text for each file, so an earlier message
// is lost.
void CProjectHolder::GetFilterFileVec(const FolderPath& folder, ItemVector& files) {
    const TreeItem* found = m_data->root.Folder(folder);
    if (found == nullptr) return;
    for (const TreeItem& sub : found->folders) {
        FolderPath subPath = folder;
        subPath.push_back(sub.name);
        GetFilterFileVec(subPath, files);
    }
    std::vector<CString> names;
    for (const ProjFile& file : found->files) names.push_back(file.name);
    std::ranges::stable_sort(names, CompareNoCase);
    for (const CString& name : names) {
        auto file = std::make_shared<ProjFile>(name, CString(), CString());
        if (GetFile(folder, *file)) files.push_back(std::move(file));
    }
}

void CProjectHolder::GetFileVec(ItemVector& files) {
    // Items the caller already had in the vector are neither compared nor removed.
    const std::size_t first = files.size();
    GetFilterFileVec({}, files);
    // Only the same file listed twice goes; same-named files of different folders stay.
    std::vector<CString> seen;
    // `seen` is captured by reference so that copies of the predicate made by remove_if share one
    // list. The first entry for a path stays.
    auto repeated = [&](const std::shared_ptr<ProjectItem>& item) {
        const bool known = std::ranges::any_of(
            seen, [&](const CString& p) { return p.CompareNoCase(item->path) == 0; });
        if (!known) seen.push_back(item->path);
        return known;
    };
    files.erase(
        std::remove_if(files.begin() + static_cast<std::ptrdiff_t>(first), files.end(), repeated),
        files.end());
}

// Expects an absolute path, as GetFile produces them. Case is ignored but separators are not, so
// C:/p/a.dwg does not match C:\p\a.dwg. Files of any extension count.
bool CProjectHolder::HaveDWG(const CString& path) {
    ItemVector files;
    GetFileVec(files);
    return std::ranges::any_of(files, [&](const std::shared_ptr<ProjectItem>& f) {
        return f->path.CompareNoCase(path) == 0;
    });
}

// Compares names alone, so same-named files of different folders are equal. Neither pointer may be
// null.
bool CProjectHolder::IsFilesEqual(const std::shared_ptr<ProjectItem>& a,
                                  const std::shared_ptr<ProjectItem>& b) {
    return a->name.CompareNoCase(b->name) == 0;
}

}  // namespace kest::project
