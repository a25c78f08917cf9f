// The grid below the notebook's tree: the properties of the selected item, and the names
// and descriptions the user changes there or by editing a label in the tree.

#include <string>

#include "common/system/TemporaryBoolTrueSetter.h"
#include "controls/ChoiceProperties.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/UserNames.h"
#include "platform/base/interaction/MessageBox.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/explorer/PathText.h"
#include "project/ui/properties/DiskFillers.h"
#include "project/ui/properties/ItemFillers.h"

namespace kest::project {

namespace {

constexpr DWORD kNameSize = 32767;
constexpr int kNameRow = 0;
constexpr int kDescriptionRow = 2;

CString SystemName(BOOL (*read)(LPWSTR, LPDWORD)) {
    std::wstring buffer(kNameSize, L'\0');
    DWORD size = kNameSize;
    return read(buffer.data(), &size) ? CString(buffer.c_str()) : CString();
}

CString RowText(const CMFCPropertyGridProperty* row) {
    const COleVariant& value = row->GetValue();
    return value.vt == VT_BSTR && value.bstrVal != nullptr ? CString(value.bstrVal) : CString();
}

void ShowError(const CString& text) { AfxMessageBox(text, MB_OK); }

}  // namespace

LRESULT CExplorerPalette::OnTreeSelChanged(WPARAM /*wParam*/, LPARAM notice) {
    ExplorerPaletteData& data = *m_data;
    if (data.tree.GetSafeHwnd() == nullptr || data.grid.GetSafeHwnd() == nullptr || notice == 0 ||
        data.updating)
        return 0;
    CItemPropGrid& grid = data.grid;
    const int row = grid.GetSelectedRowIndex();
    grid.RemoveAll();
    grid.ExpandAll();
    ChangePaletteState(data.tree.GetSelectedType());
    const std::unique_ptr<CPropFiller> filler = GetItemProperties();
    if (filler == nullptr) return 0;
    auto* group = new controls::CParentGridProperty(ui::PropertiesGroup);
    group->SetData(reinterpret_cast<DWORD_PTR>(data.tree.GetSelectedItem()));
    grid.AddProperty(group, TRUE, TRUE);
    filler->FillProperties(group);
    grid.ExpandAll();
    grid.SelectRow(row);
    return 0;
}

std::unique_ptr<CPropFiller> CExplorerPalette::GetItemProperties() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    const HTREEITEM item = tree.GetSelectedItem();
    const ProjectItem::Type kind = item != nullptr ? tree.GetItemType(item) : ProjectItem::Solution;
    if (kind == ProjectItem::Solution) {
        std::vector<std::shared_ptr<ProjectItem>> listed;
        data.solution.GetProjects(listed, data.settings.sortProjects);
        CString count;
        count.Format(L"%d", static_cast<int>(listed.size()));
        return std::make_unique<SolutionFiller>(
            SolutionInfo(SystemName(GetComputerNameW), SystemName(GetUserNameW), count));
    }
    std::vector<CString> path;
    CString projectName;
    tree.GetSelectedPath(path, projectName);
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    data.selectedProject = projectPath.IsEmpty() ? nullptr : GetProject(projectPath);
    CProjectHolder* project = data.selectedProject;
    if (project == nullptr) return nullptr;
    CString folder(platform::SplitPath(projectPath.str()).folder);
    for (const CString& name : path) folder += name + SeparatorOf(projectPath);
    const CString text = tree.GetItemText(item);
    switch (kind) {
        case ProjectItem::Project: {
            CString name;
            project->GetProjName(name);
            return std::make_unique<ProjectFiller>(
                ProjectInfo(name, projectPath, project->GetProjDescr()));
        }
        case ProjectItem::Folder:
            return std::unique_ptr<CPropFiller>(CreateFolderFiller(folder));
        case ProjectItem::Filter: {
            ProjFilter filter;
            filter.name = text;
            if (!project->GetFilter(path, filter)) return nullptr;
            filter.path = folder;
            return std::make_unique<ProjFilterFiller>(filter);
        }
        case ProjectItem::File: {
            if (data.settings.physicalView)
                return std::unique_ptr<CPropFiller>(CreateDiskFileFiller(folder + text));
            ProjFile file;
            file.name = text;
            if (!project->GetFile(path, file)) return nullptr;
            return std::make_unique<ProjFileFiller>(file);
        }
        default:
            return nullptr;
    }
}

LRESULT CExplorerPalette::OnGridPropertyChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    OnGridChanged();
    return 0;
}

void CExplorerPalette::OnGridChanged() {
    CItemPropGrid& grid = m_data->grid;
    if (grid.GetSafeHwnd() != nullptr && grid.GetPropertyCount() > 0)
        SavePropChanges(grid.GetProperty(0));
}

LRESULT CExplorerPalette::OnEndLabelEdit(WPARAM /*wParam*/, LPARAM text) {
    CItemPropGrid& grid = m_data->grid;
    if (text == 0 || grid.GetSafeHwnd() == nullptr || grid.GetPropertyCount() == 0) return 0;
    CMFCPropertyGridProperty* group = grid.GetProperty(0);
    if (group->GetSubItemsCount() <= kNameRow) return 0;
    group->GetSubItem(kNameRow)->SetValue(COleVariant(reinterpret_cast<const wchar_t*>(text)));
    OnGridChanged();
    return 0;
}

void CExplorerPalette::SavePropChanges(CMFCPropertyGridProperty* group) {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (group == nullptr || tree.GetSafeHwnd() == nullptr || data.selectedProject == nullptr)
        return;
    const cmnCommonFuncs::CTemporaryBoolTrueSetter updating(data.updating);
    const auto item = reinterpret_cast<HTREEITEM>(group->GetData());
    if (item == nullptr) return;
    const CString oldText = tree.GetItemText(item);
    std::vector<CString> path;
    CString projectName;
    tree.GetItemPath(item, path, projectName);
    CString projectPath;
    data.solution.GetProjectPath(projectPath, projectName);
    data.selectedProject = projectPath.IsEmpty() ? nullptr : GetProject(projectPath);
    CProjectHolder* project = data.selectedProject;
    if (project == nullptr || group->GetSubItemsCount() <= kDescriptionRow) return;
    const CString newName = RowText(group->GetSubItem(kNameRow));
    const CString description = RowText(group->GetSubItem(kDescriptionRow));
    CString trimmed = newName;
    if (trimmed.Trim().IsEmpty()) return;
    switch (tree.GetItemType(item)) {
        case ProjectItem::Project:
            SaveProjectChanges(item, *project, newName, description);
            break;
        case ProjectItem::Filter:
            // The model takes the new name from the path field.
            if (project->SetFilter(path, ProjFilter(oldText, newName, description)))
                tree.SetItemText(item, newName);
            else
                ShowError(project->GetErrMsg());
            break;
        case ProjectItem::File: {
            ProjFile file;
            file.name = oldText;
            if (!project->GetFile(path, file)) {
                ShowError(project->GetErrMsg());
                break;
            }
            file.description = description;
            if (!project->SetFileDescr(path, file)) {
                ShowError(project->GetErrMsg());
                break;
            }
            const cmnCommonFuncs::CTemporaryBoolTrueSetter renaming(data.renamingFile);
            if (project->RenameFile(path, file, newName))
                tree.SetItemText(item, newName);
            else
                ShowError(project->GetErrMsg());
            break;
        }
        default:
            break;
    }
}

void CExplorerPalette::SaveProjectChanges(HTREEITEM item, CProjectHolder& project,
                                          const CString& newName, const CString& description) {
    CString ownName;
    project.GetProjName(ownName);
    if (newName != ownName && !RenameProject(item, project, newName)) return;
    if (description != project.GetProjDescr() && project.SetProjDescr(description) &&
        !project.Save(project.GetProjPath()))
        ShowError(project.GetErrMsg());
}

bool CExplorerPalette::RenameProject(HTREEITEM item, CProjectHolder& project,
                                     const CString& newName) {
    ExplorerPaletteData& data = *m_data;
    CString oldName;
    CString oldText;
    project.GetProjName(oldName);
    project.GetTreeProjName(oldText);
    const CString oldPath = project.GetProjPath();
    if (!project.SetProjName(newName)) {
        ShowError(project.GetErrMsg());
        return false;
    }
    CString newText;
    project.GetTreeProjName(newText);
    if (!data.solution.ChangeProjectName(oldText, newText, project.GetProjPath())) {
        ShowError(data.solution.GetErrMsg());
        // Else the solution would list a file that is no longer there.
        project.SetProjName(oldName);
        return false;
    }
    // By path: another project of the same name may lie in another folder.
    if (data.currentProject.GetProjPath() == oldPath) {
        data.currentProject = project;
        if (data.eventInterface != nullptr)
            data.eventInterface->OnCurrentProjectChanged(project.GetProjPath());
    }
    RekeyProjectDocuments(data.projectDocuments, oldPath, project.GetProjPath());
    data.tree.SetItemText(item, newText);
    return true;
}

}  // namespace kest::project
