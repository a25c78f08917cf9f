#include "project/ui/properties/DiskFillers.h"

#include <memory>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FindFile.h"
#include "platform/ui/dialogs/Shell.h"
#include "platform/ui/dialogs/ShellTypeName.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/properties/DiskTexts.h"
#include "project/ui/properties/PropertyRows.h"

namespace kest::project {

void DiskFileFiller::FillProperties(CMFCPropertyGridProperty* group) {
    AddPropertyRows(group, {{ui::PropType, ui::PropTypeDesc, m_info.name},
                            {ui::PropPath, ui::PropPathDesc, m_info.path},
                            {ui::PropSize, ui::PropSizeDesc, m_info.size},
                            {ui::PropCreated, ui::PropCreatedDesc, m_info.created},
                            {ui::PropModified, ui::PropModifiedDesc, m_info.modified},
                            {ui::PropOpened, ui::PropOpenedDesc, m_info.accessed},
                            {ui::PropAttributes, ui::PropAttributesDesc, m_info.description}});
}

void FolderFiller::FillProperties(CMFCPropertyGridProperty* group) {
    AddPropertyRows(group, {{ui::PropType, ui::PropTypeDesc, m_info.name},
                            {ui::PropPath, ui::PropPathDesc, m_info.path},
                            {ui::PropSize, ui::PropSizeDesc, m_info.size},
                            {ui::PropContent, ui::PropContentDesc, m_info.contents},
                            {ui::PropAttributes, ui::PropAttributesDesc, m_info.description}});
}

DiskFileFiller* CreateDiskFileFiller(const CString& path) {
    DiskFileInfo info;
    SHFILEINFOW shell{};
    if (SHGetFileInfoW(path, 0, &shell, sizeof(shell), SHGFI_TYPENAME) != 0)
        info.name = shell.szTypeName;
    info.path = path;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path, &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        info.size =
            SizeText((static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow);
        info.created = FileTimeText(found.ftCreationTime);
        info.modified = FileTimeText(found.ftLastWriteTime);
        info.accessed = FileTimeText(found.ftLastAccessTime);
        info.description = AttributeText(found.dwFileAttributes);
    }
    return new DiskFileFiller(info);
}

FolderFiller* CreateFolderFiller(const CString& path) {
    FolderInfo info;
    info.name = ui::FolderTypeName;
    info.path = path;
    FolderContent content;
    if (CountFolderContent(path, content)) {
        info.size = SizeText(content.size);
        info.contents.Format(ui::FolderContentFormat, content.files, content.folders);
        info.created = content.created;
    }
    info.description = AttributeText(GetFileAttributesW(path));
    return new FolderFiller(info);
}

}  // namespace kest::project
