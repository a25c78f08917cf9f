/*
 * Looks up, adds and removes templates by name, and saved projects by template and name together.
 * Finding, adding and removing a project share one comparison, so they agree on what counts as the
 * same project. Adding and removing tell by their result whether anything changed.
 */
#include "warmline/trace-cuts/TraceCutHolders.h"

#include <algorithm>

namespace wl {

namespace {

// The predicate refers to both strings instead of copying them, so it must not outlive the call
// that made it.
auto SameProject(const CString& templateName, const CString& name) {
    return [&](const CTraceCutProject& project) {
        return project.GetTemplateName() == templateName && project.GetName() == name;
    };
}

}  // namespace

bool CTraceCutProjectHolder::Add(const CTraceCutTemplate& tmpl) {
    return m_templates.emplace(tmpl.name, tmpl).second;
}

bool CTraceCutProjectHolder::Remove(const CString& name) { return m_templates.erase(name) != 0; }

const CTraceCutTemplate* CTraceCutProjectHolder::FindTemplate(const CString& name) const {
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : &found->second;
}

CTraceCutProject* FindTraceCutProject(CTraceCutProjectList& list, const CString& templateName,
                                      const CString& name) {
    auto& projects = list.GetProjects();
    const auto found = std::ranges::find_if(projects, SameProject(templateName, name));
    // Points into the vector: adding or removing a project can leave it dangling.
    return found == projects.end() ? nullptr : &*found;
}

const CTraceCutProject* FindTraceCutProject(const CTraceCutProjectList& list,
                                            const CString& templateName, const CString& name) {
    // The cast is sound because the other overload only searches and changes nothing.
    return FindTraceCutProject(const_cast<CTraceCutProjectList&>(list), templateName, name);
}

bool AddTraceCutProject(CTraceCutProjectList& list, const CTraceCutProject& project) {
    if (FindTraceCutProject(list, project.GetTemplateName(), project.GetName()) != nullptr)
        return false;
    list.GetProjects().push_back(project);
    return true;
}

bool RemoveTraceCutProject(CTraceCutProjectList& list, const CString& templateName,
                           const CString& name) {
    auto& projects = list.GetProjects();
    const auto found = std::ranges::find_if(projects, SameProject(templateName, name));
    if (found == projects.end()) return false;
    projects.erase(found);
    return true;
}

void SelectTraceCutProjects(const CTraceCutProjectList& list, const CString& templateName,
                            CTraceCutProjectList& selected) {
    auto& out = selected.GetProjects();
    // The target is emptied before the source is read, so the two must be different lists.
    out.clear();
    for (const CTraceCutProject& project : list.GetProjects())
        if (project.GetTemplateName() == templateName) out.push_back(project);
}

}  // namespace wl
