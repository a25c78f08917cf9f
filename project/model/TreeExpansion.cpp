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
    const auto found = m_projects.find(Folded(project));
    if (found == m_projects.end() || !found->second) return false;
    const auto top = found->second->children.find(Folded(project));
    if (top == found->second->children.end()) return false;
    const Item* item = &top->second;
    for (const CString& name : itemNames) {
        const auto child = item->children.find(Folded(name));
        if (child == item->children.end()) return false;
        item = &child->second;
    }
    return true;
}

}  // namespace kest::project
