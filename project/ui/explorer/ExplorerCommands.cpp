/*
 * Carries out the palette's button and menu commands on the solution, its projects and the tree.
 * OnCommand picks a handler by id, and handlers that work on an item find its project from the
 * tree selection. Adding and excluding change the project or solution first and touch the tree
 * item only once that has succeeded, so a refused change leaves the item as it was. The current
 * project is held as a copy and the selected one as a pointer into the project list, so both need
 * care when a project changes or goes.
 */
#include <algorithm>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/Document.h"
#include "plinth/database/Documents.h"
#include "plinth/database/DrawingFiles.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/explorer/TreeAppend.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

struct CommandKind {
    UINT id;
    void (CExplorerPalette::*handler)();
};

// The name itself while the folder has no filter of that name, else the first free
// "name (n)" from 2 on.
CString UniqueFilterName(CProjectHolder& project, const CProjectHolder::FolderPath& folder,
                         const CString& base) {
    // Each try is formatted from base and not from the previous try, so suffixes do not pile up:
    // with "Group" and "Group (2)" taken, the result is "Group (3)".
    ProjFilter probe(base, L"", L"");
    for (int number = 2; project.GetFilter(folder, probe); ++number)
        probe.name.Format(L"%s (%d)", base.GetString(), number);
    return probe.name;
}

}  // namespace

// An id is offered to the custom menu first, then looked up in the table, and goes to the base
// class only when neither takes it. TRUE tells MFC that the message is dealt with, which is also
// the answer while a drawing command runs, so the click is then dropped and not queued.
BOOL CExplorerPalette::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Buttons and menu entries with the same effect share a handler. The exclude entries for
    // project, filter and file all go to OnDeleteBtn, which tells them apart by the selected
    // item's kind and not by the id.
    static const CommandKind kCommands[] = {
        {IDC_NOTEBOOK_NEW, &CExplorerPalette::OnNewBtn},
        {IDC_NOTEBOOK_OPEN, &CExplorerPalette::OnOpenBtn},
        {ID_NOTEBOOK_ATTACH_PROJECT, &CExplorerPalette::OnProjAdd},
        {ID_NOTEBOOK_NEW_PROJECT, &CExplorerPalette::OnProjCreate},
        {IDC_NOTEBOOK_DELETE, &CExplorerPalette::OnDeleteBtn},
        {IDC_NOTEBOOK_UPDATE, &CExplorerPalette::OnUpdateBtn},
        {IDC_NOTEBOOK_VIEW, &CExplorerPalette::OnDriveBtn},
        {IDC_NOTEBOOK_STAMP_PROPERTIES, &CExplorerPalette::OnStampBtn},
        {ID_NOTEBOOK_PROJECT_STAMP, &CExplorerPalette::OnProjStamp},
        {ID_NOTEBOOK_FILE_STAMP, &CExplorerPalette::OnFileStamp},
        {ID_NOTEBOOK_REFRESH_SOLUTION, &CExplorerPalette::OnUpdateBtn},
        {ID_NOTEBOOK_REFRESH_PROJECT, &CExplorerPalette::OnUpdateBtn},
        {ID_NOTEBOOK_NEW_GROUP, &CExplorerPalette::OnProjAddFilter},
        {ID_NOTEBOOK_ATTACH_FILE, &CExplorerPalette::OnProjAddFile},
        {ID_NOTEBOOK_ATTACH_CURRENT_FILE, &CExplorerPalette::OnProjAddCurFile},
        {ID_NOTEBOOK_EXCLUDE_PROJECT, &CExplorerPalette::OnDeleteBtn},
        {ID_NOTEBOOK_EXCLUDE_FILTER, &CExplorerPalette::OnDeleteBtn},
        {ID_NOTEBOOK_EXCLUDE_FILE, &CExplorerPalette::OnDeleteBtn},
        {ID_NOTEBOOK_SORT_PROJECT, &CExplorerPalette::OnProjSort},
        {ID_NOTEBOOK_SORT_FILTER, &CExplorerPalette::OnFilterSort},
        {ID_NOTEBOOK_OPEN_FILE, &CExplorerPalette::OnProjOpenFile},
        {ID_NOTEBOOK_NEW_FILE, &CExplorerPalette::OnProjFileNew},
        {IDC_NOTEBOOK_EXPLORER, &CExplorerPalette::OnExplorerBtn},
        {ID_NOTEBOOK_PROJECT_FOLDER, &CExplorerPalette::OnExplorerBtn},
        {ID_NOTEBOOK_FILE_FOLDER, &CExplorerPalette::OnExplorerBtn},
        {ID_NOTEBOOK_FILE_STAMP_ON, &CExplorerPalette::OnFileStampOn},
        {IDC_NOTEBOOK_STAMP, &CExplorerPalette::OnFileStampOn},
        {ID_NOTEBOOK_PROJECT_DRAWING_LIST, &CExplorerPalette::OnProjVedom},
        {IDC_NOTEBOOK_DRAWING_LIST, &CExplorerPalette::OnProjVedom},
    };
    // Nothing of the notebook runs inside a command of the drawing program.
    if (cmnAcadDB::IsCommandActive()) return TRUE;
    const UINT id = LOWORD(wParam);
    if (OnCustomMenu(id)) return TRUE;
    for (const CommandKind& command : kCommands) {
        if (command.id != id) continue;
        (this->*command.handler)();
        return TRUE;
    }
    return CThemePalette::OnCommand(wParam, lParam);
}

// Goes from the selection to a project name, from there to a path through the solution, and from
// the path to the holder. The folder path leaves out the selected item itself, so callers add its
// name or pass it separately. The result is null when the solution does not know the name.
CProjectHolder* CExplorerPalette::SelectionProject(CProjectHolder::FolderPath& folder) {
    CString projectName;
    m_data->tree.GetSelectedPath(folder, projectName);
    CString projectPath;
    if (!m_data->solution.GetProjectPath(projectPath, projectName)) return nullptr;
    return GetProject(projectPath);
}

void CExplorerPalette::OnNewBtn() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    FillTree();
    // The kind is read after FillTree, so the choice rests on the tree as that call leaves it. A
    // folder or a file gets nothing new.
    const ProjectItem::Type kind = tree.GetSelectedType();
    if (kind == ProjectItem::Solution) OnProjCreate();
    if (kind == ProjectItem::Project || kind == ProjectItem::Filter) OnProjAddFilter();
}

void CExplorerPalette::OnProjAddFilter() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    if (project == nullptr) return;
    const HTREEITEM selected = tree.GetSelectedItem();
    // A new filter goes inside the selected one, whose own name therefore has to end the path.
    // With a project selected the path stays as it came.
    if (tree.GetItemType(selected) == ProjectItem::Filter)
        folder.push_back(tree.GetItemText(selected));
    const CString name = UniqueFilterName(*project, folder, ui::NewGroupName);
    if (!project->AddFilter(folder, ProjFilter(name, L"", L""))) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    if (selected == nullptr) return;
    // The new item is selected before the tree is refilled, so FillTree runs with the new filter
    // as the selection.
    tree.SelectItem(AppendItem(tree, selected, name, tree.FolderIcon(), ProjectItem::Filter));
    FillTree();
}

// Asks once for all kinds and then hands over to the handler for the selected kind. The solution
// item is turned away before the question, and a kind without a case, such as a disk folder, ends
// without any change.
void CExplorerPalette::OnDeleteBtn() {
    CExplorerTree& tree = m_data->tree;
    if (tree.GetSafeHwnd() == nullptr || tree.GetSelectedItem() == nullptr ||
        tree.GetSelectedType() == ProjectItem::Solution)
        return;
    FillTree();
    CString question;
    question.Format(ui::ConfirmExclude.GetString(), tree.GetSelectedText().GetString());
    // The second button, No, is the default, so pressing Enter by habit excludes nothing.
    const int answer = MessageBoxW(GetSafeHwnd(), question, ui::ConfirmExcludeTitle,
                                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONERROR);
    tree.SetFocus();
    if (answer != IDYES) return;
    switch (tree.GetSelectedType()) {
        case ProjectItem::Project:
            OnProjDel();
            break;
        case ProjectItem::Filter:
            OnProjDelFilter();
            break;
        case ProjectItem::File:
            OnProjDelFile();
            break;
        default:
            break;
    }
}

void CExplorerPalette::OnProjDel() {
    ExplorerPaletteData& data = *m_data;
    const CString name = data.tree.GetSelectedText();
    CString path;
    if (data.solution.GetProjectPath(path, name)) data.projectDocuments.erase(path);
    const CString currentPath = data.currentProject.GetProjPath();
    // The empty test matters: a project the solution cannot find gives an empty path, which would
    // otherwise equal the empty path of a cleared current project.
    const bool wasCurrent = !path.IsEmpty() && currentPath.CompareNoCase(path) == 0;
    // Listeners are told before the solution drops the project, so they can still find it there
    // while they are being called.
    if (data.eventInterface != nullptr) {
        if (wasCurrent) data.eventInterface->OnCurrentProjectChanged(CString());
        data.eventInterface->OnProjectDeleted(path);
    }
    if (!data.solution.DelProject(name)) {
        AfxMessageBox(data.solution.GetErrMsg());
        if (data.eventInterface != nullptr)
            data.eventInterface->OnCurrentProjectChanged(currentPath);
        return;
    }
    // Neither the selection nor the current copy may outlive the excluded project.
    if (wasCurrent) data.currentProject.Clear();
    const auto excluded = std::find_if(data.projects.begin(), data.projects.end(),
                                       [&name](const CProjectHolder& project) {
                                           CString text;
                                           project.GetTreeProjName(text);
                                           return text == name;
                                       });
    if (excluded != data.projects.end()) {
        // Compared by address, because selectedProject points at an element of this list. The
        // pointer is reset before erase destroys that element.
        if (data.selectedProject == &*excluded) data.selectedProject = nullptr;
        data.projects.erase(excluded);
    }
    data.tree.DeleteItem(data.tree.GetSelectedItem());
}

void CExplorerPalette::OnProjDelFilter() {
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    if (project == nullptr) return;
    if (!project->DelFilter(folder, m_data->tree.GetSelectedText())) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    m_data->tree.DeleteItem(m_data->tree.GetSelectedItem());
    FillTree();
}

void CExplorerPalette::OnProjDelFile() {
    ExplorerPaletteData& data = *m_data;
    CProjectHolder::FolderPath folder;
    CProjectHolder* project = SelectionProject(folder);
    if (project == nullptr) return;
    ProjFile file(data.tree.GetSelectedText(), L"", L"");
    // The record is fetched before DelFile removes it, because its path is needed further down to
    // match open drawings. Only the name is known from the tree.
    if (!project->GetFile(folder, file)) return;
    if (!project->DelFile(folder, file.name)) {
        AfxMessageBox(project->GetErrMsg());
        return;
    }
    // The current project is a separate copy, so the removal has to be carried over by copying
    // again. The listener is then set anew on the copy, as MakeCurrent does.
    if (project->GetProjPath() == data.currentProject.GetProjPath()) {
        data.currentProject = *project;
        data.currentProject.SetProjEvent(data.eventInterface);
    }
    // The drawing may stay open after its file is excluded, so its document is taken off the
    // project's list here. Paths are compared without regard to case.
    if (const auto entry = data.projectDocuments.find(project->GetProjPath());
        entry != data.projectDocuments.end())
        std::erase_if(entry->second, [&file](const AcApDocument* document) {
            return CString(document->fileName()).CompareNoCase(file.path) == 0;
        });
    data.tree.DeleteItem(data.tree.GetSelectedItem());
    // When the drawing being worked on is the one excluded, no project stays current: an empty
    // name makes SetCurrProj clear it.
    if (cmnAcadDB::getFilePath(acdbHostApplicationServices()->workingDatabase()) == file.path)
        SetCurrProj(CString());
    FillTree();
}

void CExplorerPalette::OnUpdateBtn() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    FillTree();
    if (data.eventInterface != nullptr) data.eventInterface->OnSolutionChanged();
    // Setting the current project again by its own name copies it afresh from GetProject and makes
    // its tree item bold again. With no current project the name is expected to be empty, and
    // SetCurrProj then clears the selection.
    CString current;
    data.currentProject.GetTreeProjName(current);
    SetCurrProj(current);
    tree.SetFocus();
}

void CExplorerPalette::OnDriveBtn() {
    ExplorerPaletteData& data = *m_data;
    // The flag still holds the old view here, so the tree state is saved only on leaving the
    // logical view, before FillTree replaces it with the disk view.
    if (!data.settings.physicalView) SaveTreeState();
    data.settings.physicalView = !data.settings.physicalView;
    data.viewButton.SetPushed(data.settings.physicalView);
    FillTree();
}

void CExplorerPalette::OnProjSort() {
    if (m_data->selectedProject == nullptr) return;
    m_data->selectedProject->SortFiles(CString());
    FillTree();
}

void CExplorerPalette::OnFilterSort() {
    if (m_data->selectedProject == nullptr) return;
    CProjectHolder::FolderPath folder;
    CString projectName;
    m_data->tree.GetSelectedPath(folder, projectName);
    // The path given to SortFiles is built up from a double backslash, the parent folders and last
    // the selected filter's own name. OnProjSort passes an empty path instead.
    CString text = L"\\\\";
    CProjectHolder::PathVec2Str(text, folder);
    m_data->selectedProject->SortFiles(text + m_data->tree.GetSelectedText());
    FillTree();
}

// Answers a drop in the tree: 0 when the project has moved the file, -1 when the drop is refused
// or the move fails. The message carries the address of the DropRecord, which is read only during
// this call. MoveFileW is here a method of the project holder and not the Windows function.
LRESULT CExplorerPalette::OnDropMsg(WPARAM /*wParam*/, LPARAM record) {
    const auto* drop = reinterpret_cast<const DropRecord*>(record);
    // Disk folders are no filters: a move by their names would corrupt the project.
    if (drop == nullptr || m_data->selectedProject == nullptr || m_data->settings.physicalView)
        return -1;
    return m_data->selectedProject->MoveFileW(drop->sourcePath, drop->targetPath, drop->fileName,
                                              drop->position)
               ? 0
               : -1;
}

// Refills the tree whenever a child window reports that it got the focus, so FillTree has to bear
// being called often.
LRESULT CExplorerPalette::OnChildSetfocus(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    FillTree();
    return 0;
}

}  // namespace kest::project
