// Building the notebook's tree: the projects read again from their files, their filters and
// files (or their folders on disk), and which items were expanded, kept in the solution.

#include <algorithm>
#include <memory>

#include "common/files/FileHelpers.h"
#include "common/files/FilePaths.h"
#include "common/system/TemporaryBoolTrueSetter.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FindFile.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/Document.h"
#include "platform/xml/CMarkup.h"
#include "project/model/TreeExpansion.h"
#include "project/ui/common/WindowUpdateLock.h"
#include "project/ui/explorer/ChildLayout.h"
#include "project/ui/explorer/DiskSnapshot.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/explorer/PathText.h"
#include "project/ui/explorer/SearchHandle.h"

namespace kest::project {

namespace {

bool IsDotEntry(const CString& name) { return name == L"." || name == L".."; }

// Equal names keep their incoming order; with sorting off, the source order stands.
void SortNames(std::vector<CString>& names, bool sort) {
    if (sort) std::stable_sort(names.begin(), names.end(), CProjectHolder::CompareNoCase);
}

}  // namespace

// Refills the tree while keeping the view steady. The selection and the first visible item are
// remembered as names, because the refill may replace their handles, and are looked up again at
// the end. Does nothing without a window or while another fill is running.
void CExplorerPalette::FillTree() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr || data.updating) return;
    // Selecting and expanding items sends messages to the owner, which could ask for another fill;
    // the flag turns such nested calls away until this one returns.
    const cmnCommonFuncs::CTemporaryBoolTrueSetter updating(data.updating);
    const WindowUpdateLock frozen(tree);
    CRect shown;
    tree.GetWindowRect(&shown);
    tree.GetParent()->ScreenToClient(&shown);
    tree.MoveWindow(shown.left, shown.top, 0, 0, FALSE);

    std::vector<CString> path;
    CString projectName;
    tree.GetSelectedPath(path, projectName);
    const CString text = tree.GetSelectedText();
    std::vector<CString> firstPath;
    CString firstProject;
    const HTREEITEM first = tree.GetFirstVisibleItem();
    if (first != nullptr) tree.GetItemPath(first, firstPath, firstProject);
    const CString firstText = first != nullptr ? tree.GetItemText(first) : CString();

    // Must come before the layout, which takes its expanded items from the states stored here.
    SaveTreeState();
    LoadProjects();
    tree.PlaceRootItem();
    LayOutProjects();
    tree.Expand(tree.RootItem(), TVE_EXPAND);
    // The full size returns before scrolling, because which item can stand at the top depends on
    // how many rows fit.
    tree.MoveWindow(&shown);
    if (const HTREEITEM top = tree.FindItem(firstProject, firstPath, firstText))
        tree.SelectSetFirstVisible(top);
    SelectRemembered(projectName, path, text);
}

// Places one item per loaded project and fills the branch below it, from the disk in the physical
// view, else from the project's filters. One disk snapshot serves all projects of the fill. The
// current project is shown in bold.
void CExplorerPalette::LayOutProjects() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    const CString& currentPath = data.currentProject.GetProjPath();
    DiskSnapshot disk;
    const TreeExpansion expansion = data.solution.ReadTreeExpansion();
    ChildLayout items(tree, tree.RootItem());
    for (CProjectHolder& project : data.projects) {
        CString name;
        project.GetTreeProjName(name);
        // Stored states name filters, not disk folders, so the physical view does not use them.
        const TreeExpansion::Item* expanded =
            data.settings.physicalView ? nullptr : expansion.Expanded(name);
        UINT state = expanded != nullptr ? TVIS_EXPANDED : 0;
        if (!currentPath.IsEmpty() && project.GetProjPath() == currentPath) state |= TVIS_BOLD;
        const HTREEITEM item = items.Place(name, tree.ProjectImage(project.GetOnServer()),
                                           CExplorerTree::ProjectData(project.GetLosted()), state);
        if (item == nullptr) continue;
        if (data.settings.physicalView)
            FillFs(item, CString(platform::SplitPath(project.GetProjPath().str()).folder), disk);
        else
            FillProjectBranch(item, project, {}, disk, expanded);
    }
}

// Selects the remembered item by name. If it no longer exists, the selection ends on the root.
void CExplorerPalette::SelectRemembered(const CString& projectName,
                                        const std::vector<CString>& path, const CString& text) {
    CExplorerTree& tree = m_data->tree;
    HTREEITEM found = tree.FindProjectItem(projectName);
    if (found != nullptr && text != projectName) found = tree.FindItem(projectName, path, text);
    if (found == nullptr) {
        tree.SelectItem(tree.GetChildItem(tree.RootItem()));
        found = tree.RootItem();
    }
    tree.SelectItem(found);
    // The rows shown describe the item of the new tree.
    if (m_data->grid.GetPropertyCount() > 0)
        m_data->grid.GetProperty(0)->SetData(reinterpret_cast<DWORD_PTR>(found));
}

// The first call builds the list from the solution; later calls read the same projects again from
// their paths. A project that cannot be read stays in the list, marked as lost, and still gets its
// item in the tree.
void CExplorerPalette::LoadProjects() {
    ExplorerPaletteData& data = *m_data;
    if (!data.projects.empty()) {
        // Projects others added to or removed from the solution since show at the next start.
        for (CProjectHolder& project : data.projects) {
            const CString path = project.GetProjPath();
            project.SetLosted(!project.Refresh(path));
        }
    } else {
        std::vector<std::shared_ptr<ProjectItem>> listed;
        data.solution.GetProjects(listed, data.settings.sortProjects);
        for (const std::shared_ptr<ProjectItem>& each : listed) {
            // The reference is used only within this pass, before the next emplace_back can move
            // the elements.
            CProjectHolder& project = data.projects.emplace_back();
            project.SetLosted(!project.Refresh(each->path));
            project.SetProjEvent(data.eventInterface);
        }
    }
    for (CProjectHolder& project : data.projects)
        PruneProjectDocuments(data.projectDocuments, project);
}

// Fills one level, filters first and then files, and calls itself for each filter with the path
// grown by its name: {A} becomes {A, B} for filter B. When the project cannot list a level, its
// message is shown and the rest of that level is left out.
void CExplorerPalette::FillProjectBranch(HTREEITEM parent, CProjectHolder& project,
                                         const CProjectHolder::FolderPath& folder,
                                         DiskSnapshot& disk, const TreeExpansion::Item* expanded) {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    ChildLayout items(tree, parent);
    std::vector<CString> filters;
    if (!project.GetFilters(folder, filters)) {
        AfxMessageBox(project.GetErrMsg(), MB_OK);
        return;
    }
    SortNames(filters, data.settings.sortProjects);
    for (const CString& name : filters) {
        // Expansion is followed level by level, so equally named filters in different branches
        // keep separate states.
        const TreeExpansion::Item* innerExpanded = TreeExpansion::Expanded(expanded, name);
        const HTREEITEM item = items.Place(name, tree.FolderIcon(), ProjectItem::Filter,
                                           innerExpanded != nullptr ? TVIS_EXPANDED : 0);
        if (item == nullptr) continue;
        CProjectHolder::FolderPath inner = folder;
        inner.push_back(name);
        FillProjectBranch(item, project, inner, disk, innerExpanded);
    }
    std::vector<CProjectHolder::FileLocation> files;
    if (!project.GetFileLocations(folder, files)) {
        AfxMessageBox(project.GetErrMsg(), MB_OK);
        return;
    }
    if (data.settings.sortProjects)
        std::ranges::stable_sort(files, CProjectHolder::CompareNoCase,
                                 &CProjectHolder::FileLocation::name);
    for (const CProjectHolder::FileLocation& file : files) {
        // The flags lie above the low byte that holds the kind: a missing file adds 0x200, one
        // outside the project folder 0x100, and one that is both 0x300.
        DWORD_PTR flags = ProjectItem::File;
        const bool exists = disk.FileExists(file.path);
        if (!exists) flags |= LostProjectFlag;
        if (!file.inProjectFolder) flags |= OutsideFolderFlag;
        items.Place(file.name, disk.FileIcon(file.path, exists), flags);
    }
}

// Mirrors a folder from disk, calling itself for each subfolder. Entries stay in the order the
// search returns them, whatever the sort setting. A folder that cannot be searched gets no items.
void CExplorerPalette::FillFs(HTREEITEM parent, CString folder, DiskSnapshot& disk) {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    ChildLayout items(tree, parent);
    if (!EndsWithSeparator(folder)) folder += SeparatorOf(folder);
    CString mask;
    mask.Format(L"%s*.*", folder.GetString());
    WIN32_FIND_DATAW found;
    const SearchHandle search(FindFirstFileW(mask, &found));
    if (search.get() == INVALID_HANDLE_VALUE) return;
    do {
        const CString name(found.cFileName);
        const DWORD attributes = found.dwFileAttributes;
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            // Applies to folders as well, so an excluded folder takes its whole subtree with it.
            // The continue goes to the loop's condition, which still fetches the next entry.
            if ((attributes & data.excludedAttributes) != 0) continue;
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                // A link to a folder may lead back up the tree.
                if (IsDotEntry(name) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) continue;
                if (const HTREEITEM item =
                        items.Place(name, tree.FolderIcon(), ProjectItem::Folder))
                    FillFs(item, folder + name, disk);
                continue;
            }
        }
        // The name filter applies to files only; a folder is shown even if nothing in it matches.
        if (cmnCommonFuncs::checkFilter(name, data.settings.fileFilter))
            items.Place(name, disk.FileIcon(folder + name), ProjectItem::File);
    } while (FindNextFileW(search.get(), &found));
}

// Stores which projects and filters are expanded, in the solution held in memory and, if something
// changed, in its file.
void CExplorerPalette::SaveTreeState() {
    ExplorerPaletteData& data = *m_data;
    CExplorerTree& tree = data.tree;
    if (tree.GetSafeHwnd() == nullptr) return;
    std::vector<std::shared_ptr<ProjectItem>> listed;
    data.solution.GetProjects(listed, data.settings.sortProjects);
    std::vector<std::pair<CString, CString>> states;
    bool changed = false;
    for (const std::shared_ptr<ProjectItem>& each : listed) {
        const HTREEITEM item = tree.FindProjectItem(each->name);
        // Before the root exists no project is found, so the first fill skips them all and leaves
        // the stored states alone.
        if (item == nullptr) continue;
        CMarkup xml;
        tree.SaveExpandedItems(xml, item);
        CString before;
        data.solution.GetProjectState(each->name, before);
        // Compared before the new state replaces the old one. A fully collapsed project gives an
        // empty document, which also counts as a change if it was expanded before.
        changed = changed || before != xml.GetDoc();
        data.solution.SetProjectState(each->name, xml.GetDoc());
        states.emplace_back(each->name, xml.GetDoc());
    }
    // Spares the file a write on every refill that changes no expansion.
    if (!changed) return;
    // Another running copy may have added projects to the file since it was read: the
    // states go into the file as it is now.
    CSolutionHolder onDisk(data.solution.GetPath());
    // If the file cannot be read there is nothing to merge with, and the solution in memory is
    // written whole.
    if (!onDisk.Load()) {
        data.solution.Save();
        return;
    }
    // Only the expansion states are carried over; whatever else the file holds stays as it was
    // loaded.
    for (const auto& [name, state] : states) onDisk.SetProjectState(name, state);
    onDisk.Save();
}

}  // namespace kest::project
