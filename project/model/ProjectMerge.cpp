#include "project/model/ProjectMerge.h"

#include <algorithm>
#include <map>

#include "common/files/FilePaths.h"
#include "project/model/ListOrder.h"

namespace kest::project {

namespace {

// Files and folders get keys of their own, so that a file and a folder of one name, or a
// folder with an empty name, never stand for each other.
struct ItemKey {
    std::vector<CString> folder;
    bool isFolder = false;
    CString name;
    friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

// A folder entry keeps the folder's name and description in a file record.
using FlatTree = std::map<ItemKey, ProjFile>;

void Flatten(const TreeItem& folder, std::vector<CString>& path, FlatTree& flat) {
    for (const ProjFile& file : folder.files)
        flat.insert_or_assign(ItemKey{path, false, file.name}, file);
    for (const TreeItem& sub : folder.folders) {
        flat.insert_or_assign(ItemKey{path, true, sub.name},
                              ProjFile(sub.name, CString(), sub.description));
        path.push_back(sub.name);
        Flatten(sub, path, flat);
        path.pop_back();
    }
}

FlatTree Flatten(const TreeItem& root) {
    FlatTree flat;
    std::vector<CString> path;
    Flatten(root, path, flat);
    return flat;
}

void RemoveFromDisk(const ItemKey& key, TreeItem& diskRoot) {
    TreeItem* folder = diskRoot.Folder(key.folder);
    if (folder == nullptr) return;
    if (!key.isFolder) {
        std::erase_if(folder->files, [&](const ProjFile& f) { return f.name == key.name; });
        return;
    }
    // What the other side put into the folder meanwhile keeps the folder alive.
    const auto found = std::ranges::find_if(folder->folders,
                                            [&](const TreeItem& f) { return f.name == key.name; });
    if (found != folder->folders.end() && found->files.empty() && found->folders.empty())
        folder->folders.erase(found);
}

// The folder on disk, made with my descriptions where the other side removed it.
TreeItem& EnsureFolder(const std::vector<CString>& path, const TreeItem& mineRoot,
                       TreeItem& diskRoot) {
    TreeItem* folder = &diskRoot;
    const TreeItem* mine = &mineRoot;
    for (const CString& name : path) {
        mine = mine != nullptr ? mine->FindFolder(name) : nullptr;
        TreeItem* next = folder->FindFolder(name);
        if (next == nullptr)
            next = &folder->folders.emplace_back(name, CString(),
                                                 mine != nullptr ? mine->description : CString());
        folder = next;
    }
    return *folder;
}

void LayOver(const ProjFile& mine, const ProjFile& base, ProjFile& disk) {
    if (mine.description != base.description) disk.description = mine.description;
    if (mine.path != base.path) disk.path = mine.path;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (mine.stamp[i] != base.stamp[i]) disk.stamp[i] = mine.stamp[i];
}

CString FreeName(const TreeItem& folder, const CString& name) {
    const CString extension = cmnCommonFuncs::getExtension(name);
    const CString stem =
        extension.IsEmpty() ? name : name.Left(name.GetLength() - extension.GetLength());
    for (int n = 2;; ++n) {
        CString candidate;
        candidate.Format(L"%s (%d)%s", stem.GetString(), n, extension.GetString());
        if (folder.FindFile(candidate) == nullptr) return candidate;
    }
}

void AddFile(const ItemKey& key, const ProjFile& mine, const TreeItem& mineRoot,
             TreeItem& diskRoot) {
    TreeItem& folder = EnsureFolder(key.folder, mineRoot, diskRoot);
    ProjFile* same = folder.FindFile(mine.name);
    if (same == nullptr) {
        folder.files.push_back(mine);
    } else if (same->path.CompareNoCase(mine.path) == 0) {
        // Both sides added the same file: both sides' texts are kept, mine where they differ.
        LayOver(mine, ProjFile(), *same);
    } else {
        ProjFile renamed = mine;
        renamed.name = FreeName(folder, mine.name);
        folder.files.push_back(std::move(renamed));
    }
}

void AddFolder(const ItemKey& key, const ProjFile& mine, const TreeItem& mineRoot,
               TreeItem& diskRoot) {
    std::vector<CString> path = key.folder;
    path.push_back(key.name);
    TreeItem& folder = EnsureFolder(path, mineRoot, diskRoot);
    if (folder.description.IsEmpty()) folder.description = mine.description;
}

bool Holds(const TreeItem& root, const std::vector<CString>& folderPath, const CString& name,
           bool isFolder) {
    const TreeItem* folder = root.Folder(folderPath);
    if (folder == nullptr) return false;
    return isFolder ? folder->FindFolder(name) != nullptr : folder->FindFile(name) != nullptr;
}

bool CanFollow(const ItemMove& move, const TreeItem& root) {
    return Holds(root, move.fromFolder, move.fromName, move.isFolder) &&
           !Holds(root, move.toFolder, move.toName, move.isFolder);
}

// A rename keeps the item's place in its list; a move appends it to the target's list.
template <class Item>
void Relocate(std::vector<Item>& from, std::vector<Item>& to, const ItemMove& move) {
    const auto found =
        std::ranges::find_if(from, [&](const Item& item) { return item.name == move.fromName; });
    if (&from == &to) {
        found->name = move.toName;
        return;
    }
    Item moved = std::move(*found);
    from.erase(found);
    moved.name = move.toName;
    to.push_back(std::move(moved));
}

void Follow(const ItemMove& move, const TreeItem& mineRoot, TreeItem& root) {
    // The target first: making it may reallocate the lists the source lies in.
    TreeItem& to = EnsureFolder(move.toFolder, mineRoot, root);
    TreeItem& from = *root.Folder(move.fromFolder);
    if (move.isFolder)
        Relocate(from.folders, to.folders, move);
    else
        Relocate(from.files, to.files, move);
}

// My renames and moves done again on the base and the disk, so that the merge meets the
// item under its new key on every side and the other side's edits of it carry over. A file
// missing on disk stays a removal and an addition, so that it comes back as after any edit
// of mine; a folder missing on disk stays removed, as after my other edits of a folder.
// Returns the moves whose item the disk holds but whose new place the other side took.
std::vector<ItemMove> FollowMoves(const std::vector<ItemMove>& moves, const TreeItem& mineRoot,
                                  TreeItem& baseRoot, TreeItem& diskRoot) {
    std::vector<ItemMove> kept;
    for (const ItemMove& move : moves) {
        if (!CanFollow(move, baseRoot)) continue;
        const bool onDisk = Holds(diskRoot, move.fromFolder, move.fromName, move.isFolder);
        if (onDisk && CanFollow(move, diskRoot)) {
            Follow(move, mineRoot, baseRoot);
            Follow(move, mineRoot, diskRoot);
        } else if (onDisk) {
            kept.push_back(move);
        } else if (move.isFolder) {
            Follow(move, mineRoot, baseRoot);
        }
    }
    return kept;
}

// Whether the key is the moved item or lies inside the moved folder.
bool Within(const ItemKey& key, const ItemMove& move) {
    if (key.isFolder == move.isFolder && key.folder == move.fromFolder && key.name == move.fromName)
        return true;
    if (!move.isFolder) return false;
    std::vector<CString> moved = move.fromFolder;
    moved.push_back(move.fromName);
    return key.folder.size() >= moved.size() &&
           std::equal(moved.begin(), moved.end(), key.folder.begin());
}

// `kept`: my moves the disk could not follow; the items they took away stay on disk.
void MergeTrees(const TreeItem& mineRoot, const TreeItem& baseRoot, TreeItem& diskRoot,
                const std::vector<ItemMove>& kept) {
    FlatTree mine = Flatten(mineRoot);
    const FlatTree base = Flatten(baseRoot);
    const FlatTree disk = Flatten(diskRoot);

    // Deepest first, so that a folder is judged after its content went.
    for (auto it = base.rbegin(); it != base.rend(); ++it)
        if (!mine.contains(it->first) &&
            std::ranges::none_of(kept, [&](const ItemMove& m) { return Within(it->first, m); }))
            RemoveFromDisk(it->first, diskRoot);

    for (const auto& [key, baseItem] : base) {
        const auto found = mine.find(key);
        if (found == mine.end()) continue;
        const ProjFile mineItem = found->second;
        mine.erase(found);
        if (mineItem == baseItem) continue;
        if (key.isFolder) {
            if (TreeItem* folder = diskRoot.Folder(key.folder); folder != nullptr)
                if (TreeItem* sub = folder->FindFolder(key.name); sub != nullptr)
                    sub->description = mineItem.description;
            continue;
        }
        if (!disk.contains(key)) {
            AddFile(key, mineItem, mineRoot, diskRoot);
            continue;
        }
        if (ProjFile* diskItem = EnsureFolder(key.folder, mineRoot, diskRoot).FindFile(key.name))
            LayOver(mineItem, baseItem, *diskItem);
    }

    for (const auto& [key, mineItem] : mine) {
        if (key.isFolder)
            AddFolder(key, mineItem, mineRoot, diskRoot);
        else
            AddFile(key, mineItem, mineRoot, diskRoot);
    }
}

// Where I reordered a list (a move or a sort), the disk's list takes my order.
void MergeOrder(const TreeItem& mine, const TreeItem* base, TreeItem& disk) {
    static const TreeItem kEmpty;
    const TreeItem& baseFolder = base != nullptr ? *base : kEmpty;
    if (Reordered(mine.files, baseFolder.files)) FollowOrder(mine.files, disk.files);
    if (Reordered(mine.folders, baseFolder.folders)) FollowOrder(mine.folders, disk.folders);
    for (const TreeItem& sub : mine.folders) {
        TreeItem* diskSub = disk.FindFolder(sub.name);
        if (diskSub == nullptr) continue;
        MergeOrder(sub, baseFolder.FindFolder(sub.name), *diskSub);
    }
}

}  // namespace

void MergeProjects(const ProjectData& mine, const ProjectData& base, ProjectData& disk) {
    if (mine.description != base.description) disk.description = mine.description;
    for (int i = 0; i < StampAttributes::kFieldCount; ++i)
        if (mine.stamp[i] != base.stamp[i]) disk.stamp[i] = mine.stamp[i];
    TreeItem baseRoot = base.root;
    const std::vector<ItemMove> kept = FollowMoves(mine.moves, mine.root, baseRoot, disk.root);
    MergeTrees(mine.root, baseRoot, disk.root, kept);
    MergeOrder(mine.root, &baseRoot, disk.root);
    if (mine.addData != base.addData) disk.addData = mine.addData;
    if (mine.onServer != base.onServer) disk.onServer = mine.onServer;
}

}  // namespace kest::project
