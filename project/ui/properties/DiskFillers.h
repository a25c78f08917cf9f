#pragma once
// The fillers of plain files and folders on disk, and the builders that read the disk for
// them.

#include "project/model/ProjectItems.h"
#include "project/ui/properties/PropFiller.h"

namespace kest::project {

// `name` holds the type text, `description` the attribute text.
class DiskFileFiller : public CRecordFiller<DiskFileInfo> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

// `name` holds the type text, `description` the attribute text.
class FolderFiller : public CRecordFiller<FolderInfo> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

// Owned by the caller. A file that cannot be found shows its type and path only.
DiskFileFiller* CreateDiskFileFiller(const CString& path);
// Owned by the caller. A tree that cannot be listed leaves size and content empty.
FolderFiller* CreateFolderFiller(const CString& path);

}  // namespace kest::project
