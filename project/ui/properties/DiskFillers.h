#pragma once
// The fillers of plain files and folders on disk, and the builders that read the disk for
// them.

#include "project/model/ProjectItems.h"
#include "project/ui/properties/PropFiller.h"

namespace kest::project {

class DiskFileFiller : public CPropFiller {
public:
    // `info.name` holds the type text, `info.description` the attribute text.
    explicit DiskFileFiller(const DiskFileInfo& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;
    const DiskFileInfo& Info() const { return m_info; }

private:
    DiskFileInfo m_info;
};

class FolderFiller : public CPropFiller {
public:
    // `info.name` holds the type text, `info.description` the attribute text.
    explicit FolderFiller(const FolderInfo& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;
    const FolderInfo& Info() const { return m_info; }

private:
    FolderInfo m_info;
};

// Owned by the caller. A file that cannot be found shows its type and path only.
DiskFileFiller* CreateDiskFileFiller(const CString& path);
// Owned by the caller. A tree that cannot be listed leaves size and content empty.
FolderFiller* CreateFolderFiller(const CString& path);

}  // namespace kest::project
