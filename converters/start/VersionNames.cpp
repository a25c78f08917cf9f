/*
 * Picks section and key names by target version from lists that may be shared and are not changed
 * in place: adding a name builds a longer copy and swaps it in, so other holders keep the list
 * they had.
 */
#include "converters/start/VersionNames.h"

namespace start {

SharedNameList MakeNameList(const std::vector<std::pair<std::wstring, std::wstring>>& names) {
    auto list = std::make_shared<VersionNameList>();
    list->reserve(names.size());
    for (const auto& [version, name] : names) list->emplace_back(CStartVersion(version), name);
    return list;
}

bool VersionNames::Add(const std::wstring& version, const std::wstring& name) {
    const CStartVersion parsed(version);
    if (!parsed.IsValid()) return false;
    auto grown =
        m_names ? std::make_shared<VersionNameList>(*m_names) : std::make_shared<VersionNameList>();
    grown->emplace_back(parsed, name);
    m_names = std::move(grown);
    return true;
}

void VersionNames::Add(const SharedNameList& names) {
    if (!names || names->empty()) return;
    if (Empty()) {
        m_names = names;
        return;
    }
    auto grown = std::make_shared<VersionNameList>(*m_names);
    grown->insert(grown->end(), names->begin(), names->end());
    m_names = std::move(grown);
}

bool VersionNames::KnownIn(const CStartVersion& target) const {
    // Only the first entry is looked at, so the oldest version has to be registered first. A
    // target of "4.7" has the minor number 7 and is older than 4.60.
    return !Empty() && m_names->front().first <= target;
}

const std::wstring& VersionNames::NameFor(const CStartVersion& target) const {
    static const std::wstring kNone;
    if (Empty()) return kNone;
    // With names for 4.60 and 4.65, target 4.62 gets the 4.65 name, and 4.70 falls through to the
    // last one.
    for (const auto& [version, name] : *m_names)
        if (!(version < target)) return name;
    return m_names->back().second;
}

}  // namespace start
