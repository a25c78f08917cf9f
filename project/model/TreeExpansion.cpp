/*
 * Turns the saved state of each project into a tree of maps keyed by lower-case names, then
 * answers lookups by walking down it.
 */
#include "project/model/TreeExpansion.h"

#include "platform/xml/CMarkup.h"

namespace kest::project {

std::wstring TreeExpansion::Folded(const CString& name) {
    std::wstring folded = name.str();
    for (wchar_t& ch : folded) ch = KestToLower(ch);
    return folded;
}

void TreeExpansion::ReadItems(CMarkup& xml, Item& item) {
    while (xml.FindElem(L"item")) {
        const auto [child, added] = item.children.try_emplace(Folded(xml.GetAttrib(L"name")));
        // A repeated sibling is skipped together with its children, so it cannot add to the first
        // one.
        if (!added || !xml.IntoElem()) continue;
        ReadItems(xml, child->second);
        xml.OutOfElem();
    }
}

void TreeExpansion::AddProject(const CString& name, const CString* state) {
    const auto [project, added] = m_projects.try_emplace(Folded(name));
    if (!added || state == nullptr) return;
    CMarkup xml;
    if (!xml.SetDoc(*state)) return;
    ReadItems(xml, project->second.emplace());
}

bool TreeExpansion::IsExpanded(const CString& project,
                               const std::vector<CString>& itemNames) const {
    const Item* item = Expanded(project);
    // A null item stays null, so one missing level makes the answer false. With no names, only the
    // project's own item is asked about.
    for (const CString& name : itemNames) item = Expanded(item, name);
    return item != nullptr;
}

const TreeExpansion::Item* TreeExpansion::Expanded(const CString& project) const {
    const auto found = m_projects.find(Folded(project));
    if (found == m_projects.end() || !found->second) return nullptr;
    // The top item of a state carries the project's own name, hence the second lookup with the
    // same key.
    const auto top = found->second->children.find(Folded(project));
    return top != found->second->children.end() ? &top->second : nullptr;
}

const TreeExpansion::Item* TreeExpansion::Expanded(const Item* parent, const CString& name) {
    if (parent == nullptr) return nullptr;
    const auto child = parent->children.find(Folded(name));
    return child != parent->children.end() ? &child->second : nullptr;
}

}  // namespace kest::project
