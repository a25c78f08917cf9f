#include "platform/base/interaction/MessageBox.h"
#include "project/ui/dialogs/StampAttrDlg.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/module/ModuleResources.h"

namespace kest::project {

bool CExplorerPalette::ShowStampDlg(StampAttributes& stamp, StampAttributes* defaults) {
    const ModuleResources resources;
    CStampAttrDlg dialog(stamp, defaults, this);
    dialog.SetHelpPath(m_data->settings.stampHelpPath);
    return dialog.DoModal() == IDOK;
}

void CExplorerPalette::OnStampBtn() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr || m_data->settings.physicalView) return;
    FillTree();
    const ProjectItem::Type kind = tree.GetSelectedType();
    if (kind == ProjectItem::File) OnFileStamp();
    if (kind == ProjectItem::Project) OnProjStamp();
}

void CExplorerPalette::OnProjStamp() {
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    if (project == nullptr) return;
    if (ShowStampDlg(project->GetProjStamp(), nullptr)) project->Save(project->GetProjPath());
    FillTree();
}

void CExplorerPalette::OnFileStamp() {
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    const CString name = m_data->tree.GetSelectedText();
    if (project == nullptr || !CProjectHolder::IsAcadFile(name)) return;
    ProjFile file(name, L"", L"");
    if (!project->GetFile(folder, file)) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    StampAttributes defaults = project->GetProjStampConst();
    if (!ShowStampDlg(file.stamp, &defaults)) return;
    if (project->SetFileStamp(folder, file))
        FillTree();
    else
        AfxMessageBox(project->GetErrMsg());
}

}  // namespace kest::project
