#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/DocManager.h"
#include "plinth/common/SystemHelpers.h"
#include "plinth/database/DrawingFiles.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/DiskSnapshot.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/files/NewFileDlg.h"

namespace kest::project {

void CExplorerPalette::OnOpenBtn() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    FillTree();
    const ProjectItem::Type kind = tree.GetSelectedType();
    if (kind == ProjectItem::Solution) OnProjAdd();
    if (kind == ProjectItem::Project || kind == ProjectItem::Filter) OnProjAddFile();
}

CProjectHolder* CExplorerPalette::KeepNewProject(const CProjectHolder& project) {
    ExplorerPaletteData& data = *m_data;
    CProjectHolder& kept = data.projects.emplace_back(project);
    kept.SetProjEvent(data.eventInterface);
    CString name;
    kept.GetTreeProjName(name);
    if (data.solution.AddProject(kept.GetProjPath(), name)) return &kept;
    // The solution refused it: nothing may point at the holder any more.
    if (data.selectedProject == &kept) data.selectedProject = nullptr;
    data.projects.pop_back();
    AfxMessageBox(data.solution.GetErrMsg());
    return nullptr;
}

void CExplorerPalette::OnProjCreate() {
    ExplorerPaletteData& data = *m_data;
    if (data.tree.GetSafeHwnd() == nullptr) return;
    CString path;
    if (IProjCreateDlg* own = data.projectCreateDialog) {
        if (own->DoModal() != IDOK) return;
        path = own->GetPath();
    } else {
        CFileDialog dialog(FALSE, L"", L"", OFN_EXPLORER | OFN_HIDEREADONLY, ui::FilterProjectFiles,
                           this);
        dialog.m_ofn.lpstrTitle = ui::TitleCreateProject;
        if (dialog.DoModal() != IDOK) return;
        path = dialog.GetPathName();
    }
    CProjectHolder project;
    project.SetProjEvent(data.eventInterface);
    if (!project.Create(path) || !project.Load(path)) {
        AfxMessageBox(project.GetErrMsg());
        return;
    }
    CProjectHolder* kept = KeepNewProject(project);
    if (kept == nullptr) return;
    CString name;
    kept->GetTreeProjName(name);
    data.tree.SelectItem(data.tree.InsertProjectItem(name, kept->GetOnServer(), false));
    if (data.settings.physicalView) OnUpdateBtn();
}

void CExplorerPalette::OnProjAdd() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    CString path;
    CString fileName;
    if (!cmnCommonFuncs::GetFilePath(ui::TitleOpenProject, ui::FilterProjectFiles, path, fileName))
        return;
    CProjectHolder project;
    if (!project.Load(path)) {
        AfxMessageBox(project.GetErrMsg());
        return;
    }
    CProjectHolder* kept = KeepNewProject(project);
    if (kept == nullptr) return;
    data.selectedProject = kept;
    CString name;
    kept->GetTreeProjName(name);
    const HTREEITEM item = tree.InsertProjectItem(name, kept->GetOnServer(), false);
    if (item == nullptr) {
        data.selectedProject = nullptr;
        data.projects.pop_back();
        return;
    }
    DiskSnapshot disk;
    const TreeExpansion expansion = data.solution.ReadTreeExpansion();
    FillProjectBranch(item, *kept, {}, disk, expansion.Expanded(name));
    tree.SelectItem(item);
    const CString working =
        cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase());
    if (!working.IsEmpty() && kept->HaveDWG(working)) {
        SetCurrProj(name);
        if (AcApDocument* document = acDocManager->curDocument())
            AddProjectDocument(data.projectDocuments, kept->GetProjPath(), document);
    }
    if (data.settings.physicalView) OnUpdateBtn();
}

}  // namespace kest::project
