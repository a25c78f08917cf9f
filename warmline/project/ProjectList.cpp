/*
 * Loads the solution's projects into a vector of entries and looks them up by project path or by
 * listed drawing. The current project is a plain pointer into that vector, so it is dropped before
 * a refill and looked up again after it. Changing the project for a drawing goes out to the
 * palette by tree name; the pointer here moves only through SetCurrent or Load.
 */
#include "warmline/project/ProjectList.h"

#include <algorithm>
#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/database/DrawingFiles.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ProjCmds.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

// Shared by Load and Reload. The tree name is taken here because Fill leaves it alone.
bool ReadEntry(ProjectEntry& entry, const CString& path) {
    kest::project::CProjectHolder holder;
    if (!holder.Load(path)) {
        // Left out of the list, the project would only be said to be no current one.
        acutPrintf(L"\n%s", holder.GetErrMsg().GetString());
        return false;
    }
    holder.GetTreeProjName(entry.treeName);
    return entry.Fill(holder);
}

}  // namespace

bool ProjectEntry::Fill(kest::project::CProjectHolder& holder) {
    projectPath = holder.GetProjPath();
    drawings.clear();
    kest::project::CProjectHolder::ItemVector files;
    holder.GetFileVec(files);
    for (const auto& file : files)
        if (kest::project::CProjectHolder::IsAcadFile(file->path)) drawings.push_back(file->path);
    return true;
}

bool ProjectEntry::Reload(const CString& path) {
    ProjectEntry reread;
    // Reading into a separate entry keeps this one whole on failure. It also lets the caller pass
    // this entry's own projectPath, since the path is last used before the move overwrites it.
    if (!ReadEntry(reread, path)) return false;
    *this = std::move(reread);
    return true;
}

bool ProjectEntry::ContainsDrawing(const CString& path) const {
    return std::ranges::any_of(drawings, [&](const CString& d) { return d.Compare(path) == 0; });
}

bool CProjectList::Load(const CString& solutionPath) {
    // Cleared first, so that a failed load leaves no pointer to a destroyed entry.
    m_current = nullptr;
    m_entries.clear();
    kest::project::CSolutionHolder solution(
        solutionPath.IsEmpty() ? g_dataRoot.GetPath() + L"Проекты.xml" : solutionPath);
    if (!solution.Load()) return false;
    std::vector<std::shared_ptr<kest::project::ProjectItem>> projects;
    solution.GetProjects(projects, false);
    for (const auto& project : projects) {
        ProjectEntry entry;
        if (ReadEntry(entry, project->path)) m_entries.push_back(std::move(entry));
    }
    // Done only once the vector is full, because push_back may move the entries and leave an
    // earlier pointer dangling. A project left out above gives a null current one.
    if (m_palette != nullptr) SetCurrent(m_palette->GetCurrProj().GetProjPath());
    return true;
}

void CProjectList::SetCurrent(const CString& projectPath) { m_current = FindByPath(projectPath); }

ProjectEntry* CProjectList::FindByPath(const CString& projectPath) {
    const auto found = std::ranges::find_if(
        m_entries, [&](const ProjectEntry& e) { return e.projectPath.Compare(projectPath) == 0; });
    return found != m_entries.end() ? &*found : nullptr;
}

ProjectEntry* CProjectList::GetCurrent() { return m_current; }

void CProjectList::SelectDrawingProject(const CString& drawingPath) {
    // When two projects list the same drawing, the current one keeps it, even if FindFileProject
    // would return the other for standing earlier.
    if (m_current != nullptr && m_current->ContainsDrawing(drawingPath)) return;
    const ProjectEntry* entry = FindFileProject(*this, drawingPath);
    if (m_palette != nullptr)
        m_palette->SetCurrProj(entry != nullptr ? entry->treeName : CString());
}

void CProjectList::CreateStamp() {
    if (m_palette != nullptr) kest::project::CProjCmds::CreateStamp(*m_palette);
}

void CProjectList::CreateList() {
    if (m_palette != nullptr) kest::project::CProjCmds::CreateList(*m_palette);
}

ProjectEntry* FindFileProject(CProjectList& list, const CString& path) {
    std::vector<ProjectEntry>& entries = list.GetEntries();
    const auto found = std::ranges::find_if(
        entries, [&](const ProjectEntry& e) { return e.ContainsDrawing(path); });
    // The pointer leads into the list's vector and holds only until the entries are reloaded or
    // the vector grows.
    return found != entries.end() ? &*found : nullptr;
}

ProjectEntry* FindDrawingProject(CProjectList& list, const AcDbDatabase* database) {
    if (database == nullptr) return nullptr;
    return FindFileProject(list, cmnAcadDB::getFilePath(database));
}

}  // namespace wl
