#pragma once
// Every project of the solution file with the drawings it lists, and the current one, which
// follows the projects notebook.

#include <vector>

#include "platform/base/strings/CString.h"
#include "warmline/project/ProjectEntry.h"

class AcDbDatabase;

namespace kest::project {
class CExplorerPalette;
}

namespace wl {

class CProjectList {
public:
    CProjectList() = default;
    // The current entry points into the entries.
    CProjectList(const CProjectList&) = delete;
    CProjectList& operator=(const CProjectList&) = delete;

    // Refills the list from the solution file, the data folder's "Проекты.xml" when the path
    // is empty; projects whose file cannot be read are left out. False, the list empty, when
    // the solution file cannot be read.
    bool Load(const CString& solutionPath);
    void SetCurrent(const CString& projectPath);
    ProjectEntry* FindByPath(const CString& projectPath);
    ProjectEntry* GetCurrent();
    std::vector<ProjectEntry>& GetEntries() { return m_entries; }
    const std::vector<ProjectEntry>& GetEntries() const { return m_entries; }

    // Asks the notebook to make current the project of the drawing, unless the current one
    // lists it; the notebook answers through the project event sink.
    void SelectDrawingProject(const CString& drawingPath);
    // The notebook's title-block and drawing-list commands; nothing without the notebook.
    void CreateStamp();
    void CreateList();

    // Not owned; null while the palettes do not exist.
    void SetPalette(kest::project::CExplorerPalette* palette) { m_palette = palette; }
    kest::project::CExplorerPalette* GetPalette() const { return m_palette; }

private:
    std::vector<ProjectEntry> m_entries;
    ProjectEntry* m_current = nullptr;
    kest::project::CExplorerPalette* m_palette = nullptr;
};

// The first entry listing the file, or null.
ProjectEntry* FindFileProject(CProjectList& list, const CString& path);
// The entry of the drawing's file; null for a null database.
ProjectEntry* FindDrawingProject(CProjectList& list, const AcDbDatabase* database);

}  // namespace wl
