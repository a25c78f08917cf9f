#include "warmline/options/holders/IntersectOptXML.h"

#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/holders/HolderFiles.h"

namespace wl {
namespace {

constexpr const wchar_t* kInChannel = L"Теплосети в канале";
constexpr const wchar_t* kChannelless = L"Бесканальные теплосети";

// Each "dist" found forward from the markup's position, by its "name"; a repeated name
// keeps the last.
void ReadDistances(CMarkup& markup, std::map<CString, double>& distances) {
    while (markup.FindElem(L"dist"))
        distances[markup.GetAttrib(L"name")] = holders::PointNumber(markup.GetData());
}

}  // namespace

CIntersectOptXML::CIntersectOptXML(const CString& path) : m_path(path) {}

bool CIntersectOptXML::Load() {
    if (!holders::FileExists(m_path)) {
        acutPrintf(L"\nНе найден файл конфигурации пересечений: %s", m_path.GetString());
        return false;
    }
    CMarkup document;
    if (!document.Load(m_path) || !document.FindElem(L"types") || !document.IntoElem() ||
        !document.FindElem(L"kind"))
        return false;
    document.IntoElem();
    while (document.FindElem(L"type")) {
        Group group;
        const CString name = document.GetAttrib(L"name");
        document.IntoElem();
        // Both lists are read forward: a "dist" before the last "marking" is passed over.
        while (document.FindElem(L"marking")) group.markings.push_back(document.GetData());
        ReadDistances(document, group.distances);
        document.OutOfElem();
        m_groups[name] = std::move(group);
    }
    document.OutOfElem();
    if (!document.FindElem(L"supports")) return false;
    document.IntoElem();
    ReadDistances(document, m_supports);
    return true;
}

const CIntersectOptXML::Group* CIntersectOptXML::FindGroup(bool inChannel) const {
    const auto found = m_groups.find(inChannel ? kInChannel : kChannelless);
    return found == m_groups.end() ? nullptr : &found->second;
}

bool CIntersectOptXML::FindRule(bool inChannel, const CString& kind, double& distance) const {
    const Group* group = FindGroup(inChannel);
    if (group == nullptr) return false;
    const auto found = group->distances.find(kind);
    if (found == group->distances.end()) return false;
    distance = found->second;
    return true;
}

std::map<CString, double> CIntersectOptXML::GetGroupRules(bool inChannel) const {
    const Group* group = FindGroup(inChannel);
    return group == nullptr ? std::map<CString, double>() : group->distances;
}

}  // namespace wl
