#pragma once
// The templates of the data folder by name and the saved projects in file order, as the
// configuration holds them from start-up on.

#include <map>
#include <vector>

#include "warmline/trace-cuts/TraceCutProject.h"

class CMarkup;

namespace wl {

class CTraceCutProjectHolder {
public:
    using Templates = std::map<CString, CTraceCutTemplate>;

    // Replaces the templates by those of the file; false, the templates kept, when it cannot
    // be read or is no templates file.
    bool Load(const CString& path);
    // One template from the "project" element the cursor stands on; false when invalid.
    bool ReadTemplate(CMarkup& markup, CTraceCutTemplate& tmpl) const;
    // False, and no change, for a name already held.
    bool Add(const CTraceCutTemplate& tmpl);
    bool Remove(const CString& name);
    void Clear() { m_templates.clear(); }
    CTraceCutTemplate& operator[](const CString& name) { return m_templates[name]; }

    const CTraceCutTemplate* FindTemplate(const CString& name) const;
    Templates& GetTemplates() { return m_templates; }
    const Templates& GetTemplates() const { return m_templates; }

private:
    Templates m_templates;
};

class CTraceCutProjectList {
public:
    std::vector<CTraceCutProject>& GetProjects() { return m_projects; }
    const std::vector<CTraceCutProject>& GetProjects() const { return m_projects; }

    // The file the list was read from holds projects the list lacks, and could not be kept
    // beside: the list is not to be written over it.
    void LeaveFileAsIs() { m_leavesFileAsIs = true; }
    bool LeavesFileAsIs() const { return m_leavesFileAsIs; }

private:
    std::vector<CTraceCutProject> m_projects;
    bool m_leavesFileAsIs = false;
};

// A project is known by its template and its name.
CTraceCutProject* FindTraceCutProject(CTraceCutProjectList& list, const CString& templateName,
                                      const CString& name);
const CTraceCutProject* FindTraceCutProject(const CTraceCutProjectList& list,
                                            const CString& templateName, const CString& name);
// False, and no change, when the list has the project already.
bool AddTraceCutProject(CTraceCutProjectList& list, const CTraceCutProject& project);
bool RemoveTraceCutProject(CTraceCutProjectList& list, const CString& templateName,
                           const CString& name);
// Copies of the projects of the template, in list order.
void SelectTraceCutProjects(const CTraceCutProjectList& list, const CString& templateName,
                            CTraceCutProjectList& selected);

// Appends the file's valid projects of known templates; false when none is listed after.
// `whole`, when given, tells whether the list took every project of the file: false for a
// file that is there but cannot be read, and for one with a project left out.
bool LoadTraceCutProjects(CTraceCutProjectList& list, const CString& path,
                          const CTraceCutProjectHolder& templates, bool* whole = nullptr);
bool ReadTraceCutProject(CMarkup& markup, CTraceCutProject& project,
                         const CTraceCutProjectHolder& templates);
bool ReadTraceCutProjectData(CMarkup& markup, CTraceCutProject& project,
                             const CTraceCutTemplate& tmpl);
bool ReadTraceCutNet(CMarkup& markup, TraceCutNetProp& net);

}  // namespace wl
