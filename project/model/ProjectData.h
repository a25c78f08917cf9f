#pragma once
// The in-memory form of one project file.

#include <string>
#include <tuple>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Guid.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectItems.h"

namespace kest::project {

// A virtual folder: its sub-folders and files, each list in the order shown to the user.
class TreeItem : public ProjFilter {
public:
    using ProjFilter::ProjFilter;
    std::vector<TreeItem> folders;
    std::vector<ProjFile> files;

    // First match by name, case-sensitive; null when there is none.
    TreeItem* FindFolder(const CString& folderName);
    const TreeItem* FindFolder(const CString& folderName) const;
    ProjFile* FindFile(const CString& fileName);
    const ProjFile* FindFile(const CString& fileName) const;
    // The folder at the end of the path of names, first match at each level; null when missing.
    TreeItem* Folder(const std::vector<CString>& folderPath);
    const TreeItem* Folder(const std::vector<CString>& folderPath) const;

    bool operator==(const TreeItem& other) const = default;
};

// A rename or move this holder made since its snapshot, kept so that the merge can follow
// the item instead of taking it for a removal and an addition. Never stored in the file.
struct ItemMove {
    std::vector<CString> fromFolder;
    CString fromName;
    std::vector<CString> toFolder;
    CString toName;
    bool isFolder = false;

    bool operator==(const ItemMove& other) const = default;
};

struct ProjectData {
    CString path;
    CString description;
    StampAttributes stamp;
    TreeItem root;
    CString addData;
    bool onServer = false;
    bool lost = false;
    CString errorText;
    IProjectEvent* event = nullptr;
    GUID ownershipGuid{};
    CString snapshot;
    std::vector<ItemMove> moves;
};

// What reading the file sets: everything but where the file lies and how the holder stands
// (its error, its listener, whether it was found).
template <class Data>
auto FileContent(Data& data) {
    return std::tie(data.description, data.stamp, data.root, data.addData, data.onServer,
                    data.ownershipGuid, data.snapshot, data.moves);
}

// A project file's bytes as one read found them, with what they were read as.
struct ProjectFileRead {
    CString path;
    std::string bytes;
    ProjectData data;
};

}  // namespace kest::project
