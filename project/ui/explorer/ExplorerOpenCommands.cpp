#include "common/files/FileHelpers.h"
#include "common/system/TemporaryBoolTrueSetter.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/interaction/ShellExecute.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/FileNavDialog.h"
#include "platform/ui/acad/AcadFrame.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/explorer/PathText.h"
#include "project/ui/files/NewFileDlg.h"
#include "project/ui/module/ModuleResources.h"

namespace kest::project {

namespace {

constexpr int kTemplateDialogFlags = 516;

HWND MainWindow() {
    CMDIFrameWnd* frame = acedGetAcadFrame();
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

void ShowFormatted(const CString& format, const CString& path) {
    CString message;
    message.Format(format.GetString(), path.GetString());
    AfxMessageBox(message);
}

// The project folder with each disk folder of the path after it, each ending in a separator.
CString DiskFolder(const CString& projectPath, const CProjectHolder::FolderPath& folder) {
    CString path = CProjectHolder::GetFolderFromPath(projectPath);
    const CString separator = SeparatorOf(path);
    if (!EndsWithSeparator(path)) path += separator;
    for (const CString& name : folder) path += name + separator;
    return path;
}

CString FolderOf(const CString& path) {
    const std::wstring whole = path.str();
    return CString(std::wstring(platform::SplitPath(whole).FolderWithoutSeparator()));
}

// False when the user gave no template where the settings' one is missing.
bool FindTemplate(CString& templatePath) {
    if (cmnCommonFuncs::IsFileExist(templatePath)) return true;
    resbuf* chosen = nullptr;
    if (acedGetFileNavDialog(ui::TitleTemplateSelect, templatePath, L"dwt;dwg;dws",
                             L"SelectTemplateDlg", kTemplateDialogFlags, &chosen) != RTNORM)
        return false;
    const ResBufChain owned(chosen);
    if (chosen != nullptr && chosen->restype == RTSTR) templatePath = chosen->resval.rstring;
    return true;
}

}  // namespace

void CExplorerPalette::SetFileCreateDlgInterface(IFileCreateDlg* dialog) {
    m_data->fileCreateDialog = dialog;
}

void CExplorerPalette::OnPostProjFileNew(const FileCreateData& /*data*/) {}

CString CExplorerPalette::SelectedFilePath(CProjectHolder& project,
                                           const CProjectHolder::FolderPath& folder) {
    const CString name = m_data->tree.GetSelectedText();
    if (m_data->settings.physicalView) return DiskFolder(project.GetProjPath(), folder) + name;
    ProjFile file(name, L"", L"");
    if (!project.GetFile(folder, file)) return {};
    return file.path;
}

void CExplorerPalette::OnProjOpenFile() {
    ExplorerPaletteData& data = *m_data;
    CProjectHolder* project = data.selectedProject;
    if (project == nullptr) return;
    CProjectHolder::FolderPath folder;
    CString projectName;
    data.tree.GetSelectedPath(folder, projectName);
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    const CString path = SelectedFilePath(*project, folder);
    if (path.IsEmpty()) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    if (!cmnCommonFuncs::IsFileExist(path)) ShowFormatted(ui::MsgFileNotFound, path);
    if (!CProjectHolder::IsAcadFile(path)) {
        ::ShellExecuteW(MainWindow(), L"open", path, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    const CString remembered = data.currentProject.GetProjPath();
    if (remembered.Compare(projectPath) != 0) SetCurrProjectByPath(projectPath);
    const CCloseResetter watch(&data.editorReactor.closeSeen);
    const Acad::ErrorStatus status = OpenDocument(projectPath, path);
    if (status == Acad::eOk) {
        data.tree.Invalidate();
        return;
    }
    SetCurrProjectByPath(remembered);
    // A drawing the user closes while it loads is no damaged drawing.
    if (status != Acad::eFileSystemErr && status != Acad::eUserBreak && !watch.CloseSeen())
        ShowFormatted(ui::MsgFileDamaged, path);
}

LRESULT CExplorerPalette::OnTreeLDblClk(WPARAM /*wParam*/, LPARAM lParam) {
    if (static_cast<ProjectItem::Type>(lParam) != ProjectItem::File) return 0;
    CExplorerTree& tree = m_data->tree;
    const HTREEITEM item = tree.GetSelectedItem();
    // Selected anew, so that the grid follows the item opened.
    tree.SelectItem(nullptr);
    tree.SelectItem(item);
    OnProjOpenFile();
    return 0;
}

void CExplorerPalette::OnProjFileNew() {
    ExplorerPaletteData& data = *m_data;
    if (data.selectedProject == nullptr || data.tree.GetSafeHwnd() == nullptr) return;
    bool opened = false;
    {
        const cmnCommonFuncs::CTemporaryBoolTrueSetter updating(data.updating);
        opened = CreateProjectDrawing();
    }
    if (opened) FillTree();
}

bool CExplorerPalette::CreateProjectDrawing() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    CProjectHolder* project = data.selectedProject;
    CProjectHolder::FolderPath folder;
    CString projectName;
    tree.GetSelectedPath(folder, projectName);
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    if (tree.GetSelectedType() == ProjectItem::Filter)
        folder.push_back(tree.GetSelectedText());
    else
        tree.SelectItem(tree.FindProjectItem(projectName));
    const HTREEITEM remembered = tree.GetSelectedItem();
    CString templatePath = data.settings.drawingTemplatePath;
    if (!FindTemplate(templatePath)) return false;
    FileCreateData request;
    request.folder = CProjectHolder::GetFolderFromPath(projectPath);
    request.templatePath = templatePath;
    if (data.fileCreateDialog != nullptr) {
        if (data.fileCreateDialog->DoModal(request) != IDOK) return false;
    } else {
        const ModuleResources resources;
        CProjFileNewDlg dialog(&request, this);
        if (dialog.DoModal() != IDOK) return false;
    }
    data.settings.drawingTemplatePath = request.templatePath;
    {
        AcDbDatabase drawing(false, true);
        if (drawing.readDwgFile(request.templatePath, AcDbDatabase::kForReadAndReadShare, false,
                                nullptr) != Acad::eOk ||
            drawing.saveAs(request.filePath, true, AcDb::kDHL_1027) != Acad::eOk)
            return false;
    }
    tree.SelectItem(remembered);
    data.selectedProject = project;
    SetCurrProj(projectName);
    OnPostProjFileNew(request);
    if (const HTREEITEM item = AddFile(folder, projectPath, request.filePath))
        tree.SelectItem(item);
    if (acDocManager->appContextOpenDocument(request.filePath) != Acad::eOk) return false;
    const CString& currentPath = data.currentProject.GetProjPath();
    if (!currentPath.IsEmpty())
        AddProjectDocument(data.projectDocuments, currentPath, acDocManager->curDocument());
    return true;
}

void CExplorerPalette::OnExplorerBtn() {
    ExplorerPaletteData& data = *m_data;
    CString path;
    switch (data.tree.GetSelectedType()) {
        case ProjectItem::Project:
            data.solution.GetProjectPath(path, data.tree.GetSelectedText());
            break;
        case ProjectItem::File: {
            CProjectHolder::FolderPath folder;
            CProjectHolder* project = SelectionProject(folder);
            if (project == nullptr) return;
            path = SelectedFilePath(*project, folder);
            if (path.IsEmpty()) return;
            break;
        }
        default:
            break;
    }
    ::ShellExecuteW(MainWindow(), L"open", FolderOf(path), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kest::project
