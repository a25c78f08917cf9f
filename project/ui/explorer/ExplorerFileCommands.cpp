#include <algorithm>

#include "common/files/FileHelpers.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/Database.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Document.h"
#include "plinth/database/DrawingFiles.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/dialogs/CopyPromptDlg.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/explorer/PathText.h"
#include "project/ui/explorer/TreeAppend.h"
#include "project/ui/files/ChooseFiles.h"
#include "project/ui/module/ModuleResources.h"

namespace kest::project {

namespace {

bool IsCurrentDocument(const CString& path) {
    const AcApDocument* document = acDocManager->curDocument();
    return document != nullptr && path.CompareNoCase(document->fileName()) == 0;
}

const wchar_t kOpenInOtherProject[] =
    L" сейчас уже открыт в контексте другого проекта. Для присоединения закройте его.";
const wchar_t kAlreadyInProject[] = L" уже принадлежит указанному проекту.";

}  // namespace

bool CExplorerPalette::OnProjCurFileAdd(CProjectHolder& /*project*/,
                                        AcApDocument* /*document*/) const {
    return true;
}

bool CExplorerPalette::OnProjFileAdd(CProjectHolder& project, std::vector<CString>& files) {
    if (files.empty() || project.IsFileInProjFolder(files.front())) return true;
    const ModuleResources resources;
    CProjCopyPromptDlg prompt(this);
    const INT_PTR answer = prompt.DoModal();
    if (answer == IDCANCEL) return false;
    if (answer != IDYES) return true;
    // A file that could not be copied is left out: a same-named file already in the
    // project folder is not the one the user chose.
    std::erase_if(files, [&project](CString& path) {
        CString copy;
        if (project.CopyFile2ProjFolder(path, copy) != 0) {
            path = copy;
            return false;
        }
        acutPrintf(ui::MsgAddFileFailed, path.GetString(), project.GetProjPath().GetString());
        return true;
    });
    return true;
}

void CExplorerPalette::OnProjAddFile() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    CProjectHolder::FolderPath folder;
    CString projectName;
    tree.GetSelectedPath(folder, projectName);
    if (tree.GetSelectedType() == ProjectItem::Filter) folder.push_back(tree.GetSelectedText());
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    std::vector<CString> files;
    if (!ChooseFilesToAdd(ui::TitleAttachFile + projectPath + L"]", files)) return;
    CProjectHolder* project = GetProject(projectPath);
    if (project == nullptr || !OnProjFileAdd(*project, files)) return;
    bool current = false;
    HTREEITEM last = nullptr;
    for (const CString& file : files) {
        current = current || IsCurrentDocument(file);
        if (const HTREEITEM item = AddFile(folder, projectPath, file)) last = item;
    }
    if (current) SetCurrProj(projectName);
    if (last != nullptr) tree.SelectItem(last);
    FillTree();
}

HTREEITEM CExplorerPalette::AddFile(const CProjectHolder::FolderPath& folder,
                                    const CString& projectPath, const CString& filePath) {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr || data.selectedProject == nullptr) return nullptr;
    const ProjFile file(CProjectHolder::getFileName(filePath), filePath, L"");
    CProjectHolder* project = GetProject(projectPath);
    if (project == nullptr) return nullptr;
    ProjFile listed(file.name, L"", L"");
    if (project->GetFile(folder, listed)) {
        acutPrintf(ui::MsgFileInProject, file.name.GetString(), projectPath.GetString());
        return nullptr;
    }
    if (!data.selectedProject->AddFile(folder, file)) {
        acutPrintf(ui::MsgAddFileFailed, filePath.GetString(), projectPath.GetString());
        return nullptr;
    }
    const DWORD_PTR flags = project->IsFileInProjFolder(filePath) ? 0 : OutsideFolderFlag;
    return AppendItem(tree, tree.GetSelectedItem(), file.name,
                      CExplorerTree::GetFileIconIndex(filePath), ProjectItem::File | flags);
}

void CExplorerPalette::OnProjAddCurFile() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (data.selectedProject == nullptr || tree.GetSafeHwnd() == nullptr) return;
    if (!cmnAcadDB::IsSaveCurrentFile()) {
        acutPrintf(ui::MsgSaveBeforeAdd);
        return;
    }
    CProjectHolder::FolderPath folder;
    CString projectName;
    tree.GetSelectedPath(folder, projectName);
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    if (projectPath.IsEmpty()) {
        acutPrintf(ui::MsgNoCurrentProject);
        return;
    }
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr) return;
    CString file = document->fileName();
    for (const auto& [openIn, documents] : data.projectDocuments) {
        if (std::find(documents.begin(), documents.end(), document) == documents.end()) continue;
        const bool other = openIn != data.selectedProject->GetProjPath();
        AfxMessageBox(file + (other ? kOpenInOtherProject : kAlreadyInProject));
        return;
    }
    CProjectHolder& project = *data.selectedProject;
    if (!OnProjCurFileAdd(project, document)) return;
    if (!project.IsFileInProjFolder(file)) {
        const ModuleResources resources;
        CProjCopyPromptDlg prompt(this);
        const INT_PTR answer = prompt.DoModal();
        if (answer == IDCANCEL) return;
        if (answer == IDYES) {
            AcDbDatabase* database = document->database();
            const CString projectFolder = CProjectHolder::GetFolderFromPath(projectPath);
            const ACHAR* ownName = L"";
            database->getFilename(ownName);
            const CString target =
                projectFolder + SeparatorOf(projectFolder) + CProjectHolder::getFileName(ownName);
            // Saving over it would lose the drawing already there.
            if (cmnCommonFuncs::IsFileExist(target)) {
                CString message;
                message.Format(ui::MsgFileExists.GetString(), target.GetString());
                AfxMessageBox(message);
                return;
            }
            if (database->saveAs(target, true, AcDb::kDHL_1027) != Acad::eOk) return;
            file = target;
        }
    }
    if (tree.GetSelectedType() == ProjectItem::Filter)
        folder.push_back(tree.GetSelectedText());
    else
        tree.SelectItem(tree.FindProjectItem(projectName));
    SetCurrProj(projectName);
    if (const HTREEITEM item = AddFile(folder, projectPath, file)) tree.SelectItem(item);
    const CString& currentPath = data.currentProject.GetProjPath();
    if (!currentPath.IsEmpty()) AddProjectDocument(data.projectDocuments, currentPath, document);
    FillTree();
}

}  // namespace kest::project
