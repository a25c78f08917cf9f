/*
 * Switches the current project and shows it in bold in the tree. Both entry points, by name and by
 * path, run MakeCurrent to change the data and tell the listener, then MarkCurrent to update the
 * tree, which is skipped when no project was found.
 */
#include "project/model/ProjectEvents.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"

namespace kest::project {

HTREEITEM CExplorerPalette::MakeCurrent(const CString& projectPath) {
    CExplorerTree& tree = m_data->tree;
    const HTREEITEM selected = tree.GetSelectedItem();
    CString shownCurrent;
    m_data->currentProject.GetTreeProjName(shownCurrent);
    // The old item loses its bold first, as its name comes from the current copy that is about to
    // be overwritten.
    if (const HTREEITEM item = tree.FindProjectItem(shownCurrent))
        tree.SetItemState(item, 0, TVIS_BOLD);
    m_data->selectedProject = projectPath.IsEmpty() ? nullptr : GetProject(projectPath);
    if (m_data->selectedProject != nullptr) {
        m_data->currentProject = *m_data->selectedProject;
    } else {
        m_data->currentProject.Clear();
        // Clearing the selection is why the caller gets the earlier one back as the result.
        tree.SelectItem(nullptr);
    }
    m_data->currentProject.SetProjEvent(m_data->eventInterface);
    if (m_data->eventInterface != nullptr)
        m_data->eventInterface->OnCurrentProjectChanged(projectPath);
    return selected;
}

void CExplorerPalette::MarkCurrent(const CString& projectName, HTREEITEM remembered) {
    CExplorerTree& tree = m_data->tree;
    const HTREEITEM item = tree.FindProjectItem(projectName);
    if (item == nullptr) return;
    tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    // The user's own selection is put back if there was one; the project item is selected only in
    // its absence.
    tree.SelectItem(remembered != nullptr ? remembered : item);
}

void CExplorerPalette::SetCurrProj(const CString& projectName) {
    if (m_data->tree.GetSafeHwnd() == nullptr) return;
    CString path;
    if (!projectName.IsEmpty()) m_data->solution.GetProjectPath(path, projectName);
    const HTREEITEM remembered = MakeCurrent(path);
    if (m_data->selectedProject != nullptr) MarkCurrent(projectName, remembered);
}

void CExplorerPalette::SetCurrProjectByPath(const CString& projectPath) {
    if (m_data->tree.GetSafeHwnd() == nullptr) return;
    const HTREEITEM remembered = MakeCurrent(projectPath);
    if (m_data->selectedProject == nullptr) return;
    CString shown;
    m_data->currentProject.GetTreeProjName(shown);
    MarkCurrent(shown, remembered);
}

}  // namespace kest::project
